/*
 * Encodes ARGB pixels as an uncompressed 8-bit RGBA PNG and can write it to a file. EncodePng
 * builds the scanlines, wraps them in stored deflate blocks inside a zlib stream and puts that
 * between the IHDR and IEND chunks. PutChunk adds the length and CRC of each chunk. Unusable input
 * gives an empty result, which WritePng reports as false before it touches the file.
 */
#include "engine/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace engine {

namespace {

// A stored block's length field has 16 bits, so longer data must be split.
constexpr std::size_t STORED_BLOCK_MAX = 65535;

// Each entry is its index after eight shift steps with the reflected CRC-32 polynomial, so Crc32
// can take a whole byte per lookup.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

const std::array<std::uint32_t, 256> CRC_TABLE = MakeCrcTable();

// Most significant byte first, as PNG fields and the Adler-32 trailer need it.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Remembered because the checksum starts at the type and leaves out the length before it.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

} // namespace

// Inverting on entry and exit lets an earlier result be passed in as crc to carry on over more
// data; 0 starts afresh.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        c = CRC_TABLE[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// A start value of 1 begins a new sum, and an earlier result continues one. From 1, the single
// byte 97 makes both halves 98, giving 0x00620062.
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler) {
    constexpr std::uint32_t MOD = 65521;
    std::uint32_t a = adler & 0xFFFF;
    std::uint32_t b = adler >> 16;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % MOD;
        b = (b + a) % MOD;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::uint32_t* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr) {
        return {};
    }
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);

    // Raw scanlines, each led by filter type 0.
    std::vector<std::uint8_t> raw;
    raw.reserve(h * (1 + w * 4));
    for (std::size_t y = 0; y < h; ++y) {
        raw.push_back(0);
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[y * w + x];
            // Reorders 0xAARRGGBB into the bytes R, G, B, A.
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
            raw.push_back(static_cast<std::uint8_t>(p >> 24));
        }
    }

    // zlib stream: header (deflate, 32K window, no dictionary), stored blocks, Adler-32.
    std::vector<std::uint8_t> z;
    // Five header bytes per full block; the 16 covers the last block's header, the two zlib bytes
    // and the trailer.
    z.reserve(raw.size() + raw.size() / STORED_BLOCK_MAX * 5 + 16);
    z.push_back(0x78);
    z.push_back(0x01);
    std::size_t at = 0;
    do {
        // A picture of 100 by 250 has 100,250 raw bytes, which make blocks of 65,535 and 34,715,
        // the second marked as last.
        const std::size_t n = std::min(STORED_BLOCK_MAX, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        const auto len = static_cast<std::uint16_t>(n);
        const auto nlen = static_cast<std::uint16_t>(~len);
        // Deflate stores the length and its complement low byte first, unlike the PNG fields.
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(nlen));
        z.push_back(static_cast<std::uint8_t>(nlen >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    PutU32(z, Adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    PutU32(ihdr, static_cast<std::uint32_t>(width));
    PutU32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, filter 0, no interlace
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels) {
    const std::vector<std::uint8_t> png = EncodePng(width, height, pixels);
    if (png.empty()) {
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Buffered data may fail to reach the file only at closing, so both results count. The close
    // stands on its own line so that it also runs after a failed write.
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

} // namespace engine
