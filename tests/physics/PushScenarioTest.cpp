// Pushing and falling through the real play scene, driven by the buttons, with the invariant
// checker after every frame.

#include "support/RecordingAudio.h"
#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

float CellY(int row) {
    return static_cast<float>(-(32 * row + 16));
}

TEST(PushScenario, BoxPushedOffALedgeDropsOnePixelWaitsThreeFramesAndFalls) {
    // A ledge along row 10 up to column 5 with the player and a box on it; a floor below.
    test::StageFixture f(test::ParseLayout(R"(
        9001
        0
        0
        0
        0
        0
        0
        0
        0
        0 0 9999 0 0 300
        1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 )"));
    testsupport::RecordingAudio audio;
    f.checkInvariants = true;
    BoxManager* box = f.gm().boxManagerList.at(0);
    const float boxX = box->X();
    f.Hold("R");
    std::vector<float> drops;
    int pushedOffAt = -1;
    for (int frame = 1; frame <= 200 && !(pushedOffAt > 0 && box->onGround); ++frame) {
        const float y = box->Y();
        f.Step();
        if (pushedOffAt < 0 && !box->onGround) {
            pushedOffAt = frame;
        }
        if (pushedOffAt > 0) {
            drops.push_back(box->Y() - y);
        }
    }
    ASSERT_GT(pushedOffAt, 0);
    // It left the ledge once its left edge passed the ledge's right edge, x = 192.
    EXPECT_EQ(box->X() - 16, 192);
    EXPECT_EQ(box->X() - boxX, 32);
    ASSERT_GE(drops.size(), 8u);
    EXPECT_EQ(std::vector<float>(drops.begin(), drops.begin() + 8),
              (std::vector<float>{-1, 0, 0, 0, -1, -1, -1, -2}));
    // It lands on the floor a row lower, with the landing sound and no dust at that speed.
    EXPECT_TRUE(box->onGround);
    EXPECT_EQ(box->Y(), CellY(10));
    EXPECT_EQ(audio.Count(audio.sounds->landingBoxSE), 1);
    int dust = 0;
    for (const auto& o : engine::Engine::Get().world.Objects()) {
        dust += o->name == "LandingBoxEffect" ? 1 : 0;
    }
    EXPECT_EQ(dust, 0);
}

TEST(PushScenario, TheCharacterCannotPushTwoBoxesInARow) {
    test::StageFixture f(test::ParseLayout(R"(
        9001
        0
        0
        0
        0
        0
        0
        0
        0
        0
        0 0 9999 0 0 300 300
        1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 )"));
    f.checkInvariants = true;
    const float x0 = f.gm().boxManagerList.at(0)->X();
    const float x1 = f.gm().boxManagerList.at(1)->X();
    f.Hold("R");
    f.Step(60);
    EXPECT_EQ(f.gm().boxManagerList.at(0)->X(), x0);
    EXPECT_EQ(f.gm().boxManagerList.at(1)->X(), x1);
    // The character walked up to the first box and stopped there (its right edge is x + 7).
    EXPECT_EQ(f.gm().playerManager->X() + 7, x0 - 16);
}

TEST(PushScenario, ABoxFallingThroughAHoleIsRemoved) {
    test::StageFixture f(test::ParseLayout(R"(
        9001
        0
        0 0 0 0 0 0 0 0 0 0 300 300
        0
        0
        0
        0
        0
        0
        0
        0 9999
        1 1 1 1 1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 1 )"));
    f.checkInvariants = true;
    BoxManager* kept = f.gm().boxManagerList.at(1);
    ASSERT_EQ(f.gm().boxNum, 2);
    for (int i = 0; i < 120 && f.gm().boxNum == 2; ++i) {
        f.Step();
    }
    EXPECT_EQ(f.gm().boxNum, 1);
    EXPECT_EQ(f.gm().boxManager[0], nullptr);
    EXPECT_EQ(f.gm().boxManagerList, (std::vector<BoxManager*>{kept}));
    f.Step(); // the checker also runs in the frame after the removal
}

} // namespace
