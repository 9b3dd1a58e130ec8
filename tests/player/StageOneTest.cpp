// The first stage played end to end with the character's own moves.

#include "player/PlayerScenario.h"

#include <gtest/gtest.h>

namespace {

// Layout 1 end to end: jump the brick, punch through the three wooden boxes, push the iron box
// into the gap before the door and walk in.
TEST(PlayerStageOne, JumpPunchAndPushReachTheGoal) {
    scenario::Scenario s(1);
    struct Stretch {
        int frames;
        const char* keys;
    };
    const Stretch script[] = {{1, "RJ"}, {60, "R"}, {1, "P"}, {20, ""},  {1, "P"},
                              {30, ""},  {1, "P"},  {30, ""}, {300, "R"}};
    for (const Stretch& part : script) {
        s.Hold(part.keys);
        for (int f = 0; f < part.frames && s.player()->state != STATE::PLAYER_CLEAR; ++f) {
            s.Step();
        }
    }
    EXPECT_EQ(s.audio.Count(s.audio.sounds->breakBoxSE), 3);
    EXPECT_EQ(s.player()->state, STATE::PLAYER_CLEAR);
}

} // namespace
