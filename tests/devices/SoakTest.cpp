// A short soak: built-in stages under random held keys, the invariant checker after every frame.
// tools/soak.sh runs every stage for ten minutes of play through `cratebound sim --check`.

#include "DeviceStage.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SoakCase {
    int stage;
    std::uint64_t seed;
};

class ShortSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(ShortSoak, RandomPlayKeepsEveryInvariant) {
    constexpr int FRAMES = 800;
    test::StageFixture f(GetParam().stage);
    // Input has a generator of its own, so the game's random source runs as in play.
    engine::Random input(GetParam().seed);
    int left = 0;
    for (int i = 0; i < FRAMES; ++i) {
        if (left == 0) {
            left = input.Range(1, 61);
            const int bits = input.Range(0, 32);
            std::string keys;
            for (int k = 0; k < 5; ++k) {
                if ((bits & (1 << k)) != 0) {
                    keys += "LRJPB"[k];
                }
            }
            f.Hold(keys);
        }
        --left;
        f.Step();
        const std::optional<std::string> fault = InvariantChecker::Check(f.gm());
        ASSERT_FALSE(fault.has_value())
            << "stage " << GetParam().stage << ", frame " << f.frame() << ": " << *fault;
    }
}

// Stages with lifts, conveyors, ramps, switches, doors and cannons among them.
INSTANTIATE_TEST_SUITE_P(Stages, ShortSoak,
                         ::testing::Values(SoakCase{5, 1}, SoakCase{10, 2}, SoakCase{15, 3}, SoakCase{20, 4},
                                           SoakCase{21, 5}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

} // namespace
