// Jump ramps: pressing and springing back, the firing sequence and the launch.

#include "DeviceStage.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace devicetest;
using How = testsupport::RecordingAudio::How;

struct LaunchCase {
    const char* name;
    std::optional<int> freeRowsAboveHead; // a ceiling put in once the ramp is fully pressed
    int launchFrame;                      // 0: never fires
    float speed;
};

class RampLaunch : public ::testing::TestWithParam<LaunchCase> {};

// The player sinks with the ramp to the pressed height in five frames; the sixth arms it. Then
// it rises 3, 4 and 6 pixels and throws the player up at 8. A ceiling with one free row above
// the head cuts the rise to one pixel and the launch to 2; a ceiling on the head stops the firing.
TEST_P(RampLaunch, LaunchSpeedFollowsTheRise) {
    const LaunchCase& c = GetParam();
    StageLayout map = FloorWithPlayer(10, 8, 5);
    test::Put(map, 9, 5, JUMP_RAMP);
    test::Put(map, 2, 5, BLOCK); // the ceiling, moved into place when wanted
    DeviceStage s(map);
    testsupport::RecordingAudio audio;
    JumpRampManager* ramp = s.gm().jumpRampManagerList.at(0);
    PlayerManager* player = s.gm().playerManager;
    const float restY = player->Y();
    const std::vector<float> heights = {13, 10, 7, 4, 3};
    for (int k = 1; k <= 5 && !HasFatalFailure(); ++k) {
        s.Frame();
        const float h = heights[static_cast<std::size_t>(k - 1)];
        ASSERT_EQ(ramp->HITSPACE_UP, h) << "frame " << k;
        ASSERT_EQ(player->Y(), restY - (16 - h)) << "frame " << k;
    }
    if (c.freeRowsAboveHead) {
        // Its bottom row (15 below its centre) that many rows above the player's top row.
        BlockManager* ceiling = s.gm().blockManagerList.at(0);
        const float headTop = player->Y() + player->HITSPACE_UP;
        DeviceStage::MoveTo(ceiling, ceiling->X(),
                            headTop + 1 + static_cast<float>(*c.freeRowsAboveHead) + 15);
    }
    const int airJumps = player->airJumpNum;
    bool launched = false;
    while (s.frame() < 20 && !launched && !HasFatalFailure()) {
        s.Frame();
        launched = player->addPower > 0;
        if (s.frame() == 6) {
            EXPECT_EQ(ramp->jumpAnimeFlag, c.launchFrame != 0);
        }
    }
    if (c.launchFrame == 0) {
        EXPECT_FALSE(launched);
        EXPECT_FALSE(ramp->jumpAnimeFlag);
        EXPECT_EQ(ramp->HITSPACE_UP, 3);
        EXPECT_EQ(audio.Count(audio.sounds->jumpRampJumpSE, How::OWN_CLIP), 0);
        return;
    }
    ASSERT_TRUE(launched);
    EXPECT_EQ(s.frame(), c.launchFrame);
    EXPECT_EQ(player->addPower, c.speed);
    EXPECT_FALSE(player->onGround);
    EXPECT_EQ(player->state, STATE::STAND);
    EXPECT_EQ(player->airJumpNum, airJumps - 1);
    // The ramp's sound is the source's own clip, so a second launch restarts it.
    EXPECT_EQ(audio.Count(audio.sounds->jumpRampJumpSE, How::OWN_CLIP), 1);
    EXPECT_EQ(audio.Count(audio.sounds->jumpRampJumpSE, How::ONE_SHOT), 0);
    EXPECT_EQ(audio.source->clip, audio.sounds->jumpRampJumpSE);
    if (!c.freeRowsAboveHead) {
        s.Frames(10);
        EXPECT_GT(player->Y(), restY);
    }
}

INSTANTIATE_TEST_SUITE_P(Ceilings, RampLaunch,
                         ::testing::Values(LaunchCase{"Open", std::nullopt, 9, 8},
                                           LaunchCase{"OneFreeRow", 1, 7, 2},
                                           LaunchCase{"OnTheHead", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box presses a ramp fully but never fires it; taken off, the ramp springs back three pixels
// per frame.
TEST(JumpRamp, BoxPressesButNeverFiresAndTheRampSpringsBack) {
    StageLayout map = FloorWithPlayer(10, 9, 15);
    test::Put(map, 9, 5, JUMP_RAMP);
    test::Put(map, 8, 5, BOX);
    DeviceStage s(map);
    JumpRampManager* ramp = s.gm().jumpRampManagerList.at(0);
    BoxManager* box = s.gm().boxManagerList.at(0);
    s.Frames(20);
    EXPECT_EQ(ramp->HITSPACE_UP, 3);
    EXPECT_FALSE(ramp->jumpAnimeFlag);
    EXPECT_EQ(box->Y(), CellY(8) - 13);
    DeviceStage::MoveTo(box, CellX(9), CellY(9));
    for (float h : {6, 9, 12, 15, 16, 16}) {
        s.Frame();
        ASSERT_EQ(ramp->HITSPACE_UP, h);
    }
}

// A box across two ramps lets both sink; neither presses it into the other.
TEST(JumpRamp, BoxAcrossTwoRampsPressesBoth) {
    StageLayout map = FloorWithPlayer(10, 9, 15);
    test::Fill(map, 9, 5, 6, JUMP_RAMP);
    test::Put(map, 8, 5, BOX);
    DeviceStage s(map);
    JumpRampManager* left = s.gm().jumpRampManagerList.at(0);
    JumpRampManager* right = s.gm().jumpRampManagerList.at(1);
    BoxManager* box = s.gm().boxManagerList.at(0);
    DeviceStage::MoveTo(box, CellX(5) + 16, CellY(8));
    s.Frame();
    EXPECT_EQ(left->HITSPACE_UP, 13);
    EXPECT_EQ(right->HITSPACE_UP, 13);
    s.Frames(10);
    EXPECT_EQ(left->HITSPACE_UP, 3);
    EXPECT_EQ(right->HITSPACE_UP, 3);
    EXPECT_EQ(box->X(), CellX(5) + 16);
    EXPECT_EQ(box->Y(), CellY(8) - 13);
}

} // namespace
