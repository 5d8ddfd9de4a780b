// The yardstick of start-up: a dynamically linked C++ hello world, which pays for the C and C++
// libraries and nothing else. The benchmarks time the program beside it, a run of each in turn.
#include <iostream>

int main() { std::cout << "hello, world" << std::endl; }
