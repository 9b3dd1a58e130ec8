// Pushing: what the character can move, how fast, what riders do, and which pose it takes.

#include "player/PlayerScenario.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using scenario::CellX;
using scenario::CellY;
using scenario::Scenario;

// A floor on row 11, the given cells, and the player touching the left edge `leftEdge`.
struct PushStage : Scenario {
    PushStage(const std::vector<std::tuple<int, int, int>>& cells, float leftEdge) : Scenario(Layout(cells)) {
        PlacePlayer(leftEdge - 7, CellY(10));
    }
    static StageLayout Layout(const std::vector<std::tuple<int, int, int>>& cells) {
        StageLayout map = scenario::Floor();
        test::Put(map, 10, 0, 9999);
        for (const auto& [row, column, code] : cells) {
            test::Put(map, row, column, code);
        }
        return map;
    }
};

TEST(PlayerPush, OneBoxMovesOnePixelPerFrameAndTheCharacterFollows) {
    PushStage s({{10, 3, 300}}, CellX(3) - 16);
    BoxManager* box = s.BoxAt(3, 10);
    const float playerX = s.player()->X();
    s.Hold("R");
    for (int f = 1; f <= 10; ++f) {
        s.Step();
        EXPECT_EQ(box->X(), CellX(3) + f);
        EXPECT_EQ(s.player()->X(), playerX + f);
        EXPECT_EQ(s.player()->state, STATE::PLAYER_PUSH_MIDDLE);
    }
}

TEST(PlayerPush, TooHeavyChainsStayPutWithTheCharacterInItsPushPose) {
    struct Case {
        const char* name;
        std::tuple<int, int, int> second;
    };
    for (const Case& c :
         {Case{"two boxes in a row", {10, 4, 300}}, Case{"a box with one on top", {9, 3, 300}}}) {
        PushStage s({{10, 3, 300}, c.second}, CellX(3) - 16);
        BoxManager* box = s.BoxAt(3, 10);
        const float playerX = s.player()->X();
        s.Hold("R");
        s.Step(10);
        EXPECT_EQ(box->X(), CellX(3)) << c.name;
        EXPECT_EQ(s.player()->X(), playerX) << c.name;
        EXPECT_EQ(s.player()->state, STATE::PLAYER_PUSH_MIDDLE) << c.name;
    }
}

TEST(PlayerPush, WalkingIntoABoxStopsAtItAndStartsPushingInTheSameFrame) {
    PushStage s({{10, 3, 300}}, CellX(3) - 16 - 3); // three pixels short of the box
    BoxManager* box = s.BoxAt(3, 10);
    s.Step();
    s.Hold("R");
    s.Step();
    EXPECT_EQ(s.player()->X(), CellX(3) - 16 - 7 - 1) << "two pixels of walk";
    EXPECT_EQ(box->X(), CellX(3));
    s.Step();
    // One pixel of walk reaches the box, then the push moves both one more.
    EXPECT_EQ(box->X(), CellX(3) + 1);
    EXPECT_EQ(s.player()->X(), box->X() - 16 - 7);
}

// A box that bridges the pushed box and a block is not weighed and stays where it is.
TEST(PlayerPush, ABridgingBoxIsNotWeighedAndStaysBehind) {
    // Column 3 holds a block in its right half only (code 12), with a box resting on it.
    PushStage s({{10, 1, 300}, {10, 3, 12}, {9, 3, 300}}, CellX(1) - 16);
    BoxManager* pushed = s.BoxAt(1, 10);
    BoxManager* bridge = s.BoxAt(3, 9);
    ASSERT_NE(bridge, nullptr);
    s.Hold("R");
    bool bridged = false;
    for (int f = 0; f < 80; ++f) {
        s.Step();
        bridged = bridged || Util::CheckHitMBdir_Object(pushed, 2, -1);
        EXPECT_EQ(bridge->X(), CellX(3));
        EXPECT_EQ(bridge->Y(), CellY(9));
    }
    EXPECT_TRUE(bridged) << "the pushed box went under the bridging one";
    EXPECT_EQ(pushed->X() + 16, CellX(3)) << "pushed until it met the block";
}

TEST(PlayerPush, APushedBoxLeavingALedgeDropsOnePixelThenHangsThreeFrames) {
    StageLayout map = scenario::Floor(0, 3); // the ledge ends at x = 127
    test::Put(map, 10, 2, 300);
    test::Put(map, 10, 0, 9999);
    Scenario s(map);
    s.PlacePlayer(CellX(2) - 16 - 7, CellY(10));
    BoxManager* box = s.BoxAt(2, 10);
    s.Hold("R");
    ASSERT_TRUE(s.StepUntil([&] { return box->Y() != CellY(10); }));
    EXPECT_EQ(box->X(), 144) << "pushed until its left edge passed the ledge's end";
    std::vector<int> drops = {static_cast<int>(box->Y() - CellY(10))};
    for (int f = 0; f < 7; ++f) {
        const float y = box->Y();
        s.Step();
        drops.push_back(static_cast<int>(box->Y() - y));
        EXPECT_EQ(box->X(), 144) << "a falling box is not pushed";
    }
    EXPECT_EQ(drops, (std::vector<int>{-1, 0, 0, 0, -1, -1, -1, -2}));
}

// The pose comes from the rows the pushed thing covers in front of the character.
TEST(PlayerPush, PoseFollowsTheRowsThePushedThingTouches) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, int>> cells;
        float leftEdge;
        STATE pose;
    };
    const Case cases[] = {
        {"full box", {{10, 3, 300}}, CellX(3) - 16, STATE::PLAYER_PUSH_MIDDLE},
        {"half box, rows 0 to 15", {{10, 3, 302}}, CellX(3) - 8, STATE::PLAYER_PUSH_MIDDLE},
        // A quarter-cell block (code 9) under the box's right half: the box's overhanging left half
        // covers rows 16 to 26 in front of the character and nothing fixed is there.
        {"raised box, rows 16 up", {{10, 3, 9}, {9, 3, 300}}, CellX(3) - 16, STATE::PLAYER_PUSH_TOP},
        {"switch on the ground, rows 0 to 8", {{10, 3, 1200}}, CellX(3) - 12, STATE::PLAYER_PUSH_BOTTOM},
    };
    for (const Case& c : cases) {
        PushStage s(c.cells, c.leftEdge);
        s.Step(30); // loose things settle
        s.Hold("R");
        s.Step();
        EXPECT_EQ(s.player()->state, c.pose) << c.name;
    }
}

TEST(PlayerPush, AnAirborneCharacterNeverPushes) {
    for (const bool jump : {false, true}) {
        StageLayout map = scenario::Floor();
        test::Put(map, 10, 2, 9999);
        test::Put(map, 10, 4, 300);
        Scenario s(map);
        s.PlacePlayer(CellX(4) - 16 - 7, CellY(10)); // touching the box
        BoxManager* box = s.BoxAt(4, 10);
        ASSERT_NE(box, nullptr);
        s.Step();
        s.Hold(jump ? "RJ" : "R");
        s.Step();
        if (!jump) {
            EXPECT_EQ(box->X(), CellX(4) + 1) << "standing: the push starts at once";
            continue;
        }
        for (int f = 0; f < 60 && !s.player()->onGround; ++f) {
            EXPECT_EQ(box->X(), CellX(4)) << "frame " << s.frame();
            s.Step();
        }
        EXPECT_TRUE(s.player()->onGround);
    }
}

} // namespace
