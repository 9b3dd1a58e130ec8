/*
 * Decodes a PNG from memory or disk into ARGB pixels. DecodePng walks the chunks, verifies their
 * checksums and joins the IDAT data into one zlib stream; Inflate unwraps that into scanlines,
 * which are then repacked as pixels. The first failure ends the work with a reason in error and
 * leaves the image empty. The CRC tables are filled during static initialisation, so decoding must
 * not be started from another file's static initialisers.
 */
#include "engine/PngReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The largest accepted picture, 4096 by 4096, needs about 64 MiB of stored pixel data, which fits
// under this limit.
constexpr std::size_t FILE_MAX = 96u * 1024u * 1024u;

std::uint32_t U32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The writer's checksums byte by byte were most of the start-up time with a full set of hint
// pictures; these give the same values eight bytes (CRC) or one block (Adler) at a time.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table 0 is the usual one-byte CRC table. Entry n of table k is the effect of byte n followed by
// k zero bytes, which is what lets FastCrc32 combine eight lookups into one step.
CrcTables MakeCrcTables() {
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        t[0][n] = c;
    }
    for (std::size_t k = 1; k < t.size(); ++k) {
        for (std::size_t n = 0; n < 256; ++n) {
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        }
    }
    return t;
}

const CrcTables CRC_TABLES = MakeCrcTables();

std::uint32_t FastCrc32(const std::uint8_t* p, std::size_t n) {
    const CrcTables& t = CRC_TABLES;
    std::uint32_t c = 0xFFFFFFFFu;
    for (; n >= 8; n -= 8, p += 8) {
        // The 32-bit state is folded into the first four bytes only. Assembling the words by
        // shifts keeps the result the same on any byte order and alignment.
        const std::uint32_t lo = c ^ (std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                                      (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24));
        const std::uint32_t hi = std::uint32_t{p[4]} | (std::uint32_t{p[5]} << 8) |
                                 (std::uint32_t{p[6]} << 16) | (std::uint32_t{p[7]} << 24);
        // The first byte of the group has seven more after it and so uses table 7; the last has
        // none and uses table 0.
        c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    }
    // The up to seven bytes left over go through one at a time.
    for (; n > 0; --n, ++p) {
        c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t FastAdler32(const std::uint8_t* p, std::size_t n) {
    constexpr std::uint32_t MOD = 65521;
    constexpr std::size_t BLOCK = 5552; // the most bytes before b can overflow 32 bits
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    while (n > 0) {
        // Both sums are reduced once per block instead of once per byte; the result is the same
        // because neither can overflow within a block. Empty input skips the loop and gives 1.
        const std::size_t k = std::min(n, BLOCK);
        n -= k;
        for (std::size_t i = 0; i < k; ++i) {
            a += p[i];
            b += a;
        }
        p += k;
        a %= MOD;
        b %= MOD;
    }
    return (b << 16) | a;
}

bool Fail(std::string& error, const std::string& why) {
    error = why;
    return false;
}

// The zlib stream of stored blocks, unwrapped into the raw scanlines.
bool Inflate(const std::vector<std::uint8_t>& z, std::size_t expected, std::vector<std::uint8_t>& raw,
             std::string& error) {
    // Two header bytes and the four-byte Adler-32 trailer are the least a stream can hold.
    if (z.size() < 2 + 4) {
        return Fail(error, "image data too short");
    }
    const unsigned cmf = z[0];
    const unsigned flg = z[1];
    // Requires method 8 (deflate), a window of at most 32K, a header divisible by 31 and no preset
    // dictionary. The writer's 0x78 0x01 is 30721, which is 31 times 991.
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20) != 0) {
        return Fail(error, "bad zlib header");
    }
    raw.clear();
    // A header may claim any size; only data actually present earns memory.
    raw.reserve(std::min(expected, z.size()));
    std::size_t at = 2;
    bool last = false;
    while (!last) {
        // A stored block opens with five bytes: a flag byte, the length and its complement.
        if (at + 5 > z.size()) {
            return Fail(error, "image data cut short");
        }
        const unsigned header = z[at];
        // Bit 0 marks the last block and the next two bits give the type, 0 for stored. Stored
        // blocks end on a byte boundary, so the next header starts at a whole byte.
        if ((header >> 1) != 0) {
            return Fail(error, "compressed deflate blocks are not supported (only stored blocks)");
        }
        last = (header & 1) != 0;
        const std::size_t len = z[at + 1] | (std::size_t{z[at + 2]} << 8);
        const std::size_t nlen = z[at + 3] | (std::size_t{z[at + 4]} << 8);
        // The second field is the first with its bits flipped: length 5 must come with 0xFFFA.
        if ((len ^ 0xFFFF) != nlen) {
            return Fail(error, "stored block length check failed");
        }
        at += 5;
        // The check above keeps at within z.size(), so this subtraction cannot wrap.
        if (len > z.size() - at) {
            return Fail(error, "image data cut short");
        }
        // raw never grows past expected, so this difference cannot wrap either, and a stream
        // cannot outgrow the declared size.
        if (len > expected - raw.size()) {
            return Fail(error, "more image data than the size says");
        }
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at),
                   z.begin() + static_cast<std::ptrdiff_t>(at + len));
        at += len;
    }
    // Exactly the four trailer bytes must remain, which also keeps the U32 read below in bounds.
    if (at + 4 != z.size()) {
        return Fail(error, "unexpected bytes after the image data");
    }
    if (U32(&z[at]) != FastAdler32(raw.data(), raw.size())) {
        return Fail(error, "image data checksum mismatch");
    }
    if (raw.size() != expected) {
        return Fail(error, "less image data than the size says");
    }
    return true;
}

} // namespace

bool DecodePng(const std::vector<std::uint8_t>& png, PngImage& image, std::string& error) {
    image = PngImage{};
    if (png.size() < 8 || std::memcmp(png.data(), SIGNATURE, 8) != 0) {
        return Fail(error, "not a PNG file");
    }
    std::size_t at = 8;
    bool haveHeader = false;
    bool ended = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> z;
    while (!ended) {
        // A chunk has 12 bytes besides its data: length, type and checksum, four each. Passing
        // this test first keeps the subtraction in the length check from wrapping.
        if (png.size() - at < 12) {
            return Fail(error, "file cut short");
        }
        const std::uint32_t len = U32(&png[at]);
        if (len > png.size() - at - 12) {
            return Fail(error, "chunk longer than the file");
        }
        const char* type = reinterpret_cast<const char*>(&png[at + 4]);
        const std::uint8_t* data = &png[at + 8];
        // The checksum covers the type and the data, but not the length field.
        if (U32(data + len) != FastCrc32(&png[at + 4], 4 + std::size_t{len})) {
            return Fail(error, "chunk " + std::string(type, 4) + ": checksum mismatch");
        }
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        // The two flags are equal in just the two wrong cases: another IHDR after the first, or
        // some other chunk before it.
        if (haveHeader == isHeader) {
            return Fail(error, isHeader ? "second IHDR chunk" : "IHDR is not the first chunk");
        }
        if (isHeader) {
            if (len != 13) {
                return Fail(error, "bad IHDR length");
            }
            const std::uint32_t w = U32(data);
            const std::uint32_t h = U32(data + 4);
            // Tested while still unsigned, so huge values cannot turn negative in the casts to
            // int, and the size products further down stay small.
            if (w == 0 || h == 0 || w > PNG_READ_MAX_SIDE || h > PNG_READ_MAX_SIDE) {
                return Fail(error, "picture size out of range");
            }
            // Bit depth 8 and colour type 6, which is RGBA.
            if (data[8] != 8 || data[9] != 6) {
                return Fail(error, "only 8-bit RGBA pictures are supported");
            }
            if (data[10] != 0 || data[11] != 0 || data[12] != 0) {
                return Fail(error, "unsupported compression, filter or interlace method");
            }
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            haveHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The stream may be split between IDAT chunks at any byte, so it is joined before
            // being inflated.
            z.insert(z.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // An unknown critical chunk (PLTE, ...) changes the meaning of the data.
            return Fail(error, "unsupported chunk " + std::string(type, 4));
        }
        // An IHDR with its 13 data bytes moves at from 8 to 33.
        at += 12 + std::size_t{len};
    }
    if (z.empty()) {
        return Fail(error, "no image data");
    }
    // Each row is one filter byte and four bytes per pixel, so a width of 3 gives 13.
    const std::size_t stride = 1 + 4 * static_cast<std::size_t>(width);
    std::vector<std::uint8_t> raw;
    if (!Inflate(z, stride * static_cast<std::size_t>(height), raw, error)) {
        return false;
    }
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        // Inflate succeeds only with exactly stride times height bytes, so every row lies inside
        // raw.
        const std::uint8_t* row = &raw[y * stride];
        if (row[0] != 0) {
            image = PngImage{};
            return Fail(error, "row filters are not supported (only filter 0)");
        }
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            const std::uint8_t* p = row + 1 + 4 * x;
            // The file's order is R, G, B, A: bytes 10 20 30 FF in hex become 0xFF102030.
            image.pixels[y * static_cast<std::size_t>(width) + x] =
                (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    return true;
}

bool ReadPng(const std::string& path, PngImage& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        image = PngImage{};
        return Fail(error, "cannot open the file");
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg answers -1 on failure, so the sign is tested before the cast to an unsigned type.
    if (size < 0 || static_cast<std::size_t>(size) > FILE_MAX) {
        image = PngImage{};
        return Fail(error, "file too large");
    }
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        image = PngImage{};
        return Fail(error, "cannot read the file");
    }
    return DecodePng(bytes, image, error);
}

} // namespace engine
