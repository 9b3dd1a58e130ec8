/*
 * Spreads a 64-bit seed over four 32-bit state words and advances that state once for each number
 * drawn. Both Range overloads use up one NextU32 draw, except that an empty integer range returns
 * early and leaves the sequence where it was.
 */
#include "engine/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must stay within 1 to 31, since a shift by 32 bits is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix(x);
    const std::uint64_t b = SplitMix(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracts in 64 bits because max - min can overflow int. The high half of draw times span
    // lies in 0 to span - 1: with span 10, a draw of 0x80000000 gives 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((NextU32() * span) >> 32));
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    const float u = static_cast<float>(NextU32() >> 8) / 16777215.0f;
    const float v = min + (max - min) * u;
    // min + (max - min) can round past max (say 0.1 to 0.3); the range is closed, never wider.
    if (min <= max) {
        return v < min ? min : (v > max ? max : v);
    }
    return v > min ? min : (v < max ? max : v);
}

} // namespace engine
