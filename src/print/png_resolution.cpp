// A pHYs chunk written by hand: nine bytes and the chunk's CRC, not worth a PNG library.
#include "print/png_resolution.hpp"

#include <array>
#include <string_view>

#include "calendar/calendar_expects.hpp"

namespace quelvandor {
namespace {

// The CRC-32 of PNG and zlib (polynomial 0xEDB88320, reflected), a byte at a time.
constexpr std::array<std::uint32_t, 256> crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t crc_of(std::string_view bytes) noexcept {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        c = crc_table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

void append_big_endian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xFFu);
    }
}

// The eight-byte signature, then IHDR: length, type, 13 bytes of data, CRC.
constexpr std::size_t after_header = 8 + 4 + 4 + 13 + 4;

}  // namespace

std::string with_resolution(std::string png, double pixels_per_inch) {
    calendar_expects(png.size() >= after_header && png.compare(12, 4, "IHDR") == 0);
    const std::uint32_t per_metre = pixels_per_metre(pixels_per_inch);
    std::string type_and_data = "pHYs";
    append_big_endian(type_and_data, per_metre);
    append_big_endian(type_and_data, per_metre);
    type_and_data += '\x01';  // the unit: the metre
    std::string chunk;
    append_big_endian(chunk, 9);
    chunk += type_and_data;
    append_big_endian(chunk, crc_of(type_and_data));
    png.insert(after_header, chunk);
    return png;
}

}  // namespace quelvandor
