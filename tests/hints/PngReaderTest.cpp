// The reader gives back exactly what the writer made, and refuses every other kind of PNG (or
// a damaged one) with a reason instead of reading garbage.

#include "engine/PngReader.h"
#include "engine/PngWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first, as PNG stores its numbers: 13 becomes 0, 0, 0, 13.
void PutU32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// Builds length, type, data and checksum, which is 12 bytes around the data. The checksum starts
// at offset 4 because it covers type and data but not the length. It is computed from whatever
// data is passed, so damage made inside the data beforehand gets past the chunk check.
Bytes Chunk(const std::string& type, const Bytes& data) {
    Bytes out;
    out.reserve(12 + data.size());
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, engine::Crc32(out.data() + 4, out.size() - 4));
    return out;
}

// The 13 bytes of an IHDR chunk: two sizes of 4 bytes and five single ones. The defaults describe
// what the reader accepts, 8-bit RGBA without interlacing; the two fixed zeros are the compression
// and filter methods.
Bytes Header(std::uint32_t w, std::uint32_t h, std::uint8_t depth = 8, std::uint8_t colour = 6,
             std::uint8_t interlace = 0) {
    Bytes d;
    PutU32(d, w);
    PutU32(d, h);
    for (const std::uint8_t b : {depth, colour, std::uint8_t{0}, std::uint8_t{0}, interlace}) {
        d.push_back(b);
    }
    return d;
}

// A zlib stream holding raw in one stored block; blockHeader 1 is a final stored block.
Bytes Zlib(const Bytes& raw, std::uint8_t blockHeader = 1) {
    Bytes z = {0x78, 0x01, blockHeader};
    // A stored block gives its length and then the complement, both low byte first: 9 bytes give
    // 09 00 F6 FF. The length has 16 bits, so raw must not exceed 65535 bytes.
    const auto len = static_cast<std::uint16_t>(raw.size());
    const auto nlen = static_cast<std::uint16_t>(~len);
    for (const int shift : {0, 8}) {
        z.push_back(static_cast<std::uint8_t>(len >> shift));
    }
    for (const int shift : {0, 8}) {
        z.push_back(static_cast<std::uint8_t>(nlen >> shift));
    }
    z.insert(z.end(), raw.begin(), raw.end());
    // The checksum is taken over the raw bytes and, unlike the block length, is written high byte
    // first.
    PutU32(z, engine::Adler32(raw.data(), raw.size()));
    return z;
}

Bytes Png(const std::vector<Bytes>& chunks) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Bytes& c : chunks) {
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// 2x1 RGBA scanlines with filter 0.
const Bytes RAW_2X1 = {0, 10, 20, 30, 40, 50, 60, 70, 80};

TEST(PngReader, ReadsBackWhatTheWriterMade) {
    // Odd sizes, every alpha level, and a picture big enough to need several stored blocks.
    for (const auto& [w, h] : {std::pair{1, 1}, {3, 2}, {200, 100}}) {
        // The 200 x 100 picture has 100 rows of 801 bytes with the filter byte, 80100 in all,
        // which is more than the 65535 one stored block can hold.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The multiplier scatters the values, so that swapped channels or shifted pixels would
            // show up in the comparison.
            pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
        }
        const Bytes png = engine::EncodePng(w, h, pixels.data());
        engine::PngImage image;
        std::string error;
        ASSERT_TRUE(engine::DecodePng(png, image, error)) << error;
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        EXPECT_EQ(image.pixels, pixels);
    }
}

TEST(PngReader, AHandMadeFileWithAnAncillaryChunkIsRead) {
    // The small first letter of tEXt marks a chunk that readers may skip. PLTE in the next test
    // starts with a capital and must be refused.
    const Bytes png = Png({Chunk("IHDR", Header(2, 1)), Chunk("tEXt", {'a', 0, 'b'}),
                           Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})});
    engine::PngImage image;
    std::string error;
    ASSERT_TRUE(engine::DecodePng(png, image, error)) << error;
    // The file holds R, G, B, A and the reader packs them as ARGB: 10, 20, 30, 40 becomes
    // 0x280A141E.
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0x280A141Eu, 0x50323C46u}));
}

TEST(PngReader, RefusesOtherAndDamagedFiles) {
    Bytes filtered = RAW_2X1;
    // Byte 0 is the row's filter type, and only 0 is accepted. Zlib and Chunk compute their
    // checksums over the changed bytes, so the filter is the only thing wrong.
    filtered[0] = 1;
    Bytes badAdler = Zlib(RAW_2X1);
    badAdler.back() ^= 1;
    Bytes badNlen = Zlib(RAW_2X1);
    // Two zlib header bytes, the block header and two length bytes come first, so index 5 is the
    // first byte of the complement.
    badNlen[5] ^= 1;
    Bytes badCrc = Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})});
    // Skips the signature (8), the length and type (8) and the IHDR data (13), which lands on the
    // first checksum byte of that chunk.
    badCrc[8 + 8 + 13] ^= 1;
    const Bytes good = Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})});
    // Loses just the last byte of the IEND checksum, the smallest possible cut.
    const Bytes cut(good.begin(), good.end() - 1);
    // Two rows of 2 pixels need 18 bytes with their filter bytes, but the stream holds only 9.
    const Bytes shortData =
        Png({Chunk("IHDR", Header(2, 2)), Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})});

    // Each file has one defect, and reason is a fragment of the message that defect must give.
    // Block header 3 still says final block, but with the type for fixed Huffman codes instead of
    // stored.
    const struct {
        const char* name;
        Bytes png;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a PNG"},
        {"wrong signature", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, "not a PNG"},
        {"cut short", cut, "cut short"},
        {"damaged chunk", badCrc, "checksum"},
        {"no header first", Png({Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})}), "first chunk"},
        {"RGB", Png({Chunk("IHDR", Header(2, 1, 8, 2)), Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})}),
         "RGBA"},
        {"16-bit", Png({Chunk("IHDR", Header(2, 1, 16)), Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})}),
         "RGBA"},
        {"interlaced",
         Png({Chunk("IHDR", Header(2, 1, 8, 6, 1)), Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})}),
         "interlace"},
        {"zero width", Png({Chunk("IHDR", Header(0, 1)), Chunk("IDAT", Zlib({})), Chunk("IEND", {})}),
         "size"},
        {"huge",
         Png({Chunk("IHDR", Header(100000, 100000)), Chunk("IDAT", Zlib(RAW_2X1)), Chunk("IEND", {})}),
         "size"},
        {"palette",
         Png({Chunk("IHDR", Header(2, 1)), Chunk("PLTE", {0, 0, 0}), Chunk("IDAT", Zlib(RAW_2X1)),
              Chunk("IEND", {})}),
         "unsupported chunk PLTE"},
        {"no data", Png({Chunk("IHDR", Header(2, 1)), Chunk("IEND", {})}), "no image data"},
        {"compressed block",
         Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", Zlib(RAW_2X1, 3)), Chunk("IEND", {})}),
         "compressed"},
        {"length pair broken", Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", badNlen), Chunk("IEND", {})}),
         "length check"},
        {"data checksum", Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", badAdler), Chunk("IEND", {})}),
         "checksum"},
        {"too little data", shortData, "less image data"},
        {"row filter", Png({Chunk("IHDR", Header(2, 1)), Chunk("IDAT", Zlib(filtered)), Chunk("IEND", {})}),
         "filter"},
    };
    for (const auto& c : cases) {
        engine::PngImage image;
        std::string error;
        EXPECT_FALSE(engine::DecodePng(c.png, image, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // A refused file must not leave partly decoded pixels with the caller.
        EXPECT_TRUE(image.pixels.empty()) << c.name;
    }
}

TEST(PngReader, AMissingFileIsAnErrorNotACrash) {
    engine::PngImage image;
    std::string error;
    EXPECT_FALSE(engine::ReadPng("/nonexistent/hint.png", image, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
