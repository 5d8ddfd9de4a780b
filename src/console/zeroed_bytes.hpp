// A block of bytes that starts as zeros without being written: calloc hands a block this large
// over as fresh pages of the kernel's, already zero, so only the pages written to are ever
// paged in. The pixel surface is 225 KB, of which a few lines touch a few pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quelvandor {

class ZeroedBytes {
public:
    ZeroedBytes() = default;
    explicit ZeroedBytes(std::size_t size);
    ZeroedBytes(const ZeroedBytes& other);
    ZeroedBytes& operator=(const ZeroedBytes& other);
    ZeroedBytes(ZeroedBytes&&) noexcept = default;
    ZeroedBytes& operator=(ZeroedBytes&&) noexcept = default;
    ~ZeroedBytes() = default;

    bool empty() const noexcept { return size_ == 0; }
    std::size_t size() const noexcept { return size_; }
    std::uint8_t* begin() noexcept { return bytes_.get(); }
    std::uint8_t* end() noexcept { return bytes_.get() + size_; }
    const std::uint8_t* begin() const noexcept { return bytes_.get(); }
    const std::uint8_t* end() const noexcept { return bytes_.get() + size_; }
    std::uint8_t& operator[](std::size_t i) noexcept { return bytes_[i]; }
    std::uint8_t operator[](std::size_t i) const noexcept { return bytes_[i]; }

private:
    struct Free {
        void operator()(std::uint8_t* bytes) const noexcept;
    };
    std::unique_ptr<std::uint8_t[], Free> bytes_;
    std::size_t size_ = 0;
};

}  // namespace quelvandor
