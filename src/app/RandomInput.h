#pragma once
// Random play for soak runs: random sets of the five keys held for random stretches of 1 to 60
// frames, from a generator of its own (the game's random source is left alone), so a seed repeats
// a run exactly.

#include "app/InputScript.h"
#include "engine/Random.h"

#include <cstdint>

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : random(seed) {}

    HeldKeys Next() {
        if (left == 0) {
            left = random.Range(1, 61);
            const int bits = random.Range(0, 32);
            keys = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
        }
        --left;
        return keys;
    }

private:
    engine::Random random;
    HeldKeys keys;
    int left = 0;
};
