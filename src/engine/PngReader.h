#pragma once
// Reads back the PNGs our own writer makes: 8-bit RGBA, no interlace, filter 0 on every row and
// stored (uncompressed) deflate blocks. Anything else is refused with a reason rather than read
// wrongly; every length is checked against the data before it is used.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, row 0 at the top
};

// Larger pictures are refused before anything is allocated for them.
constexpr int PNG_READ_MAX_SIDE = 4096;

// Answers false and says why in error when the bytes are not such a PNG.
bool DecodePng(const std::vector<std::uint8_t>& png, PngImage& image, std::string& error);
bool ReadPng(const std::string& path, PngImage& image, std::string& error);

} // namespace engine
