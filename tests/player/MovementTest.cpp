// Walking, jumping and the late jump, frame by frame on tiny stages.

#include "player/PlayerScenario.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using scenario::CellX;
using scenario::CellY;
using scenario::Scenario;

// Steps a character over a bare floor or a short ledge and compares position, state and picture
// with values worked out per frame. The jump, the walk cycle and the late jump are counted in
// frames, so a test brings the character to a known state and then changes the held keys at one
// exact frame. A held jump button counts as one press, so a second jump needs a released frame
// between.
StageLayout PlayerOnFloor(int column = 2) {
    StageLayout map = scenario::Floor();
    test::Put(map, 10, column, 9999);
    return map;
}

TEST(PlayerJump, RisesFiftySixPixelsByFrameEighteenAndLandsInFrameThirtyNine) {
    Scenario s(PlayerOnFloor());
    s.Step();
    const float startY = s.player()->Y();
    s.Hold("J"); // held throughout: one press, one jump

    // The rises add up to 56 by frame 18: 21 in four frames, 16 in the next four, then 9, 6 and 4.
    // The last entry is only -4 because 52 pixels have been fallen by then and the floor leaves no
    // more than 4.
    const std::vector<int> expected = {6,  5,  5,  5,  4,  4,  4,  4,  3,  3,  3,  2,  2,
                                       2,  1,  1,  1,  1,  0,  0,  0,  -1, -1, -1, -2, -2,
                                       -2, -2, -3, -3, -3, -4, -4, -4, -5, -5, -5, -5, -4};
    std::vector<int> rises;
    float y = startY;
    for (std::size_t f = 1; f <= expected.size(); ++f) {
        s.Step();
        rises.push_back(static_cast<int>(s.player()->Y() - y));
        y = s.player()->Y();
        if (f == 18) {
            EXPECT_EQ(y - startY, 56) << "peak";
        }
        if (f < expected.size()) {
            EXPECT_FALSE(s.player()->onGround) << "frame " << f;
            // FLOAT changes to FALL in frame 20, the middle of three frames without movement, so
            // the state can't be read off the height.
            EXPECT_EQ(s.player()->state, f <= 19 ? STATE::FLOAT : STATE::FALL) << "frame " << f;
        }
    }
    EXPECT_EQ(rises, expected);
    EXPECT_TRUE(s.player()->onGround);
    EXPECT_EQ(s.player()->Y(), startY);

    s.Step(20);
    EXPECT_EQ(s.player()->Y(), startY) << "a held jump button does not jump again";
    EXPECT_EQ(s.player()->state, STATE::STAND);

    s.Hold("");
    s.Step();
    s.Hold("J");
    s.Step();
    EXPECT_EQ(s.player()->Y(), startY + 6) << "a new press jumps again";
}

TEST(PlayerWalk, LeftWinsWhenBothDirectionsAreHeld) {
    Scenario s(PlayerOnFloor());
    s.Hold("R");
    s.Step();
    EXPECT_EQ(s.player()->X(), CellX(2) + 2);
    EXPECT_FALSE(s.player()->turn);

    s.Hold("LR");
    s.Step();
    EXPECT_EQ(s.player()->X(), CellX(2));
    EXPECT_TRUE(s.player()->turn);
    EXPECT_EQ(s.player()->dir, -1);
    EXPECT_EQ(s.player()->state, STATE::WALK);
    ASSERT_NE(s.player()->sprite, nullptr);
    EXPECT_TRUE(s.player()->sprite->flipX);

    s.Hold("");
    s.Step();
    EXPECT_EQ(s.player()->state, STATE::STAND);
    EXPECT_EQ(s.player()->WalkCount(), 0);
}

TEST(PlayerWalk, WalkingPicturesChangeEveryFourFramesInASixPictureCycle) {
    Scenario s(PlayerOnFloor());
    PlayerManager* p = s.player();
    p->spriteWalk = {10, 11, 12, 13, 14, 15};
    s.Hold("R");
    std::vector<int> pictures;
    for (int f = 1; f <= 25; ++f) {
        s.Step();
        pictures.push_back(p->sprite->picture);
    }
    // Picture 10 lasts only three frames at first, as the index follows frame / 4 modulo 6: frames
    // 1 to 3 give 0, frame 4 gives 1, and frame 24 wraps to 0.
    const std::vector<int> expected = {10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12, 13, 13,
                                       13, 13, 14, 14, 14, 14, 15, 15, 15, 15, 10, 10};
    EXPECT_EQ(pictures, expected);
}

// A ledge (floor in columns 0 to 4 only) and a player walking right off it; `landed` starts the
// player one cell up so that it has landed once before the walk.
StageLayout Ledge(bool landed) {
    StageLayout map = scenario::Floor(0, 4);
    test::Put(map, landed ? 9 : 10, 1, 9999);
    return map;
}

TEST(PlayerJump, LateJumpIsAllowedForFourFramesAfterWalkingOffALedgeOnceLanded) {
    struct Case {
        bool landed;
        int delay; // frames after the walk-off frame
        bool jumps;
    };
    const Case cases[] = {{true, 1, true},  {true, 2, true},  {true, 4, true},
                          {true, 5, false}, {true, 6, false}, {false, 1, false}};
    for (const Case& c : cases) {
        Scenario s(Ledge(c.landed));
        s.Step(30);
        ASSERT_TRUE(s.player()->onGround);
        // Landing from one cell up leaves one late jump; a character placed right on the floor has
        // 0 and can't jump after the ledge.
        ASSERT_EQ(s.player()->airJumpNum, c.landed ? 1 : 0);
        s.Hold("R");
        ASSERT_TRUE(s.StepUntil([&] { return s.player()->notOnGoundConut == 1; }));
        // The walk-off frame counts as 0, so delay 4 means three more falling frames and the press
        // in the fourth.
        s.Step(c.delay - 1);
        const float before = s.player()->Y();
        s.Hold("RJ");
        s.Step();
        EXPECT_EQ(s.player()->Y() > before, c.jumps) << "landed " << c.landed << ", delay " << c.delay;
        if (c.jumps) {
            EXPECT_EQ(s.player()->airJumpNum, 0) << "no second jump in the air";
        }
    }
}

} // namespace
