// calloc rather than new[]: a value-initialised array would be written through, page by page.
#include "console/zeroed_bytes.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace quelvandor {

namespace {

std::uint8_t* allocate_zeroed(std::size_t size) {
    if (size == 0) return nullptr;
    void* bytes = std::calloc(size, 1);
    if (bytes == nullptr) throw std::bad_alloc();
    return static_cast<std::uint8_t*>(bytes);
}

}  // namespace

void ZeroedBytes::Free::operator()(std::uint8_t* bytes) const noexcept { std::free(bytes); }

ZeroedBytes::ZeroedBytes(std::size_t size) : bytes_(allocate_zeroed(size)), size_(size) {}

ZeroedBytes::ZeroedBytes(const ZeroedBytes& other) : ZeroedBytes(other.size_) {
    std::copy(other.begin(), other.end(), begin());
}

ZeroedBytes& ZeroedBytes::operator=(const ZeroedBytes& other) {
    if (this != &other) *this = ZeroedBytes(other);
    return *this;
}

}  // namespace quelvandor
