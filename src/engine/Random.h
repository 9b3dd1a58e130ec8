#pragma once
// Seeded random source (xoshiro128**): the same seed gives the same sequence on every machine.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // Integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // Float in [min, max], both ends reachable.
    float Range(float min, float max);

    std::uint32_t NextU32();

private:
    std::uint32_t s[4]{};
};

} // namespace engine
