#!/usr/bin/python3
"""quelvandor.days() over a century: the time it takes and the memory it holds at its peak.

Run with the built module on PYTHONPATH (bench/python/run-days-bench does it):
    PYTHONPATH=build/release/src/python /usr/bin/python3 bench/python/days_century.py
Prints the days walked, the best of --runs wall-clock times, the time per day and the
peak of the memory Python allocated while walking (tracemalloc), and the process's peak
resident memory after the walk and after the list. A span held as a list is measured beside it for comparison.
"""

import argparse
import resource
import time
import tracemalloc

import quelvandor


def walk(start, end, rule):
    days = 0
    for day in quelvandor.days(start, end, rule=rule):
        days += day.number is not None
    return days


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--start", default="1940-01-01")
    parser.add_argument("--end", default="2039-12-31")
    parser.add_argument("--rule", default="sahagun")
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()

    best = float("inf")
    for _ in range(options.runs):
        began = time.perf_counter()
        counted = walk(options.start, options.end, options.rule)
        best = min(best, time.perf_counter() - began)
    total = sum(1 for _ in quelvandor.days(options.start, options.end, rule=options.rule))

    tracemalloc.start()
    walk(options.start, options.end, options.rule)
    _, lazy_peak = tracemalloc.get_traced_memory()
    lazy_resident = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    tracemalloc.reset_peak()
    held = list(quelvandor.days(options.start, options.end, rule=options.rule))
    _, list_peak = tracemalloc.get_traced_memory()
    tracemalloc.stop()
    del held

    print(f"days {options.start} to {options.end} ({options.rule}): {total} days, "
          f"{counted} counted")
    print(f"time: best of {options.runs} {best:.3f} s, {best / total * 1e6:.1f} us a day")
    print(f"peak Python memory walking the span: {lazy_peak / 1024:.1f} KiB")
    print(f"peak Python memory holding it as a list: {list_peak / 1024 / 1024:.1f} MiB")
    print(f"peak resident memory of the process after walking: {lazy_resident / 1024:.1f} MiB, "
          f"after the list: "
          f"{resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
