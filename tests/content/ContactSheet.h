#pragma once
// Lays every picture list out on one sheet and writes it as an uncompressed PNG, so the art can
// be looked at without a display.

#include <cstdint>
#include <string>
#include <vector>

namespace contact {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB
};

bool WritePng(const std::string& path, const Image& image);

} // namespace contact
