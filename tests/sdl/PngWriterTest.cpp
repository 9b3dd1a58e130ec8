/*
 * Checks the PNG writer from three sides: its checksums against known values, its output by
 * decoding it back, and its refusal of bad input. The checksum test matters to the round trip,
 * because Decode verifies files with those same functions.
 */
#include "engine/PngWriter.h"
#include "PngDecode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using sdltest::Decode;
using sdltest::Decoded;

TEST(PngWriter, ChecksumsMatchTheirReferenceValues) {
    const std::string digits = "123456789";
    EXPECT_EQ(engine::Crc32(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()),
              0xCBF43926u);
    const std::string word = "Wikipedia";
    EXPECT_EQ(engine::Adler32(reinterpret_cast<const std::uint8_t*>(word.data()), word.size()), 0x11E60398u);
}

TEST(PngWriter, OutputDecodesBackToThePixels) {
    // 1x1, a small odd size, and one whose scanlines need several stored blocks (> 65535 bytes).
    const std::vector<std::pair<int, int>> sizes = {{1, 1}, {3, 2}, {200, 100}};
    // At 200x100 the raw data is 801 * 100 = 80100 bytes, more than one stored block can hold.
    for (const auto& [w, h] : sizes) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The multiplier spreads the index over all the channels, so swapped channels or rows
            // show up; the OR keeps alpha from being zero.
            pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) | 0x01000000u;
        }
        const Decoded d = Decode(engine::EncodePng(w, h, pixels.data()));
        EXPECT_EQ(d.width, static_cast<std::uint32_t>(w));
        EXPECT_EQ(d.height, static_cast<std::uint32_t>(h));
        EXPECT_EQ(d.pixels, pixels) << w << "x" << h;
    }
}

TEST(PngWriter, RefusesEmptyImagesAndUnwritablePaths) {
    const std::uint32_t one = 0xFF000000u;
    EXPECT_TRUE(engine::EncodePng(0, 5, &one).empty());
    EXPECT_TRUE(engine::EncodePng(5, -1, &one).empty());
    EXPECT_TRUE(engine::EncodePng(1, 1, nullptr).empty());
    // The same 1x1 image is valid, so only the path can make this fail.
    EXPECT_FALSE(engine::WritePng("/nonexistent-dir/x.png", 1, 1, &one));
}

} // namespace
