#pragma once
// A small PNG encoder of our own: 8-bit RGBA, filter 0, stored (uncompressed) deflate blocks.
// Screenshots are written rarely, so size matters less than having no dependency.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);

// pixels: width * height values 0xAARRGGBB, row 0 at the top. Empty result for a bad size.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* pixels);
// Answers false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels);

} // namespace engine
