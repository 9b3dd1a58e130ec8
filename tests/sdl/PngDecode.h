/*
 * Rebuilds an image from PNG bytes and reports each mismatch as a gtest failure, so a test only
 * has to compare the pixels it gets back. Decode first walks the chunks and gathers the IDAT data,
 * then unpacks that zlib stream into raw scanlines, and last turns the scanlines into pixels. The
 * checksums are recomputed with the engine's own Crc32 and Adler32, so those two need a separate
 * test against known values. ReadFile supplies the bytes when the image was written to disk.
 */
#pragma once
// A PNG reader for exactly what our writer makes, checking every part on the way: chunk CRCs,
// the zlib header, stored-block lengths and the Adler-32.

#include "engine/PngWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sdltest {

// Reads big-endian, as PNG and the Adler-32 trailer store numbers: 00 00 02 80 gives 640. Each
// byte is widened before the shift, so a top byte of 0x80 or more never reaches an int's sign bit.
// The caller must leave four readable bytes at this offset.
inline std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

struct Decoded {
    std::uint32_t width = 0, height = 0;
    // Row by row from the top, each pixel as 0xAARRGGBB.
    std::vector<std::uint32_t> pixels;
};

// A decoder just for what the writer makes: checks every chunk's CRC, the zlib header, the
// stored blocks' length pairs and the Adler-32, then rebuilds the pixels.
inline Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded d;
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_GE(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);
    std::size_t at = 8;
    std::vector<std::uint8_t> z;
    std::vector<std::string> order;
    // 12 bytes is the smallest chunk: length, type and CRC around no data.
    while (at + 12 <= png.size()) {
        const std::uint32_t len = ReadU32(png, at);
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        EXPECT_LE(at + 12 + len, png.size());
        const std::uint32_t crc = ReadU32(png, at + 8 + len);
        // The CRC covers the type and the data but not the length field, hence 4 + len from the
        // type on.
        EXPECT_EQ(crc, engine::Crc32(&png[at + 4], 4 + len)) << type;
        order.push_back(type);
        if (type == "IHDR") {
            EXPECT_EQ(len, 13u);
            d.width = ReadU32(png, at + 8);
            d.height = ReadU32(png, at + 12);
            EXPECT_EQ(png[at + 16], 8); // bit depth
            EXPECT_EQ(png[at + 17], 6); // RGBA
            EXPECT_EQ(png[at + 20], 0); // no interlace
        } else if (type == "IDAT") {
            z.insert(z.end(), png.begin() + static_cast<long>(at + 8),
                     png.begin() + static_cast<long>(at + 8 + len));
        }
        at += 12 + len;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    EXPECT_GE(z.size(), 6u);
    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x01 is 30721,
    // or 31 * 991.
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);
    EXPECT_EQ(z[0] & 0x0F, 8); // deflate
    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    bool last = false;
    while (!last && p + 5 <= z.size()) {
        last = (z[p] & 1) != 0;
        EXPECT_EQ(z[p] >> 1, 0); // stored block
        // Stored-block lengths are little-endian, unlike the chunk lengths, and the second is the
        // complement of the first: 5 pairs with 0xFFFA.
        const std::uint16_t len = static_cast<std::uint16_t>(z[p + 1] | (z[p + 2] << 8));
        const std::uint16_t nlen = static_cast<std::uint16_t>(z[p + 3] | (z[p + 4] << 8));
        EXPECT_EQ(static_cast<std::uint16_t>(~len), nlen);
        raw.insert(raw.end(), z.begin() + static_cast<long>(p + 5),
                   z.begin() + static_cast<long>(p + 5 + len));
        p += 5 + len;
    }
    EXPECT_TRUE(last);
    // Just the four Adler-32 bytes may follow the final block.
    EXPECT_EQ(p + 4, z.size());
    EXPECT_EQ(ReadU32(z, p), engine::Adler32(raw.data(), raw.size()));

    // Each row has a filter byte before its RGBA data, so a 3 pixel wide row takes 13 bytes.
    const std::size_t stride = 1 + 4 * d.width;
    EXPECT_EQ(raw.size(), stride * d.height);
    // EXPECT does not stop the function, so the size is tested again here to keep the indexing
    // inside raw.
    for (std::size_t y = 0; y < d.height && raw.size() == stride * d.height; ++y) {
        EXPECT_EQ(raw[y * stride], 0); // filter none
        for (std::size_t x = 0; x < d.width; ++x) {
            const std::uint8_t* px = &raw[y * stride + 1 + 4 * x];
            // File order RGBA becomes ARGB: 11 22 33 44 gives 0x44112233.
            d.pixels.push_back((std::uint32_t{px[3]} << 24) | (std::uint32_t{px[0]} << 16) |
                               (std::uint32_t{px[1]} << 8) | px[2]);
        }
    }
    return d;
}

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace sdltest
