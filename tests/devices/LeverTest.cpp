// Levers and lever floors: every lever hit toggles the one stage-wide flag.

#include "DeviceStage.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace devicetest;

struct PunchCase {
    const char* name;
    int levers;
    bool flagAfter;
};

class LeverPunch : public ::testing::TestWithParam<PunchCase> {};

// One lever in the punch's reach makes every lever floor solid; two in one punch cancel out.
TEST_P(LeverPunch, EachLeverHitTogglesTheFlag) {
    const PunchCase& c = GetParam();
    StageLayout map = FloorWithPlayer(10, 9, 5);
    for (int i = 0; i < c.levers; ++i) {
        test::Put(map, 9, 6 + i, LEVER);
    }
    test::Put(map, 6, 12, LEVER_FLOOR);
    test::Put(map, 6, 14, LEVER_FLOOR);
    DeviceStage s(map);
    testsupport::RecordingAudio audio;
    GameManager& gm = s.gm();
    // On the cell boundary the reach (15 to 35 ahead, after a one-pixel lunge) covers columns 6 and 7.
    DeviceStage::MoveTo(gm.playerManager, CellX(5) + 16, CellY(9));
    s.Frame(); // a punch needs something beneath, found by the gravity step
    s.Hold("P");
    s.Frames(2);
    s.Hold("");
    s.Frames(12);
    EXPECT_EQ(gm.leverFlag, c.flagAfter);
    for (LeverManager* lever : gm.leverManagerList) {
        EXPECT_EQ(lever->state, STATE::LEVER_ON);
        EXPECT_EQ(lever->positionNum, 4);
    }
    EXPECT_EQ(audio.Count(audio.sounds->leverSE), c.levers);
    for (LeverFloorManager* floor : gm.leverFloorManagerList) {
        EXPECT_EQ(floor->onFlag, c.flagAfter);
        EXPECT_EQ(handfixture::MarksOf(gm.mapPassFix, floor->ID).count, c.flagAfter ? 32 * 32 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Reach, LeverPunch,
                         ::testing::Values(PunchCase{"OneLever", 1, true}, PunchCase{"TwoLevers", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lever floor waits while its cell is taken and turns solid in the first frame it is empty;
// switching back opens it at once.
TEST(LeverFloor, WaitsForItsCellToEmpty) {
    StageLayout map = FloorWithPlayer(10, 9, 3);
    test::Put(map, 9, 4, LEVER_FLOOR);
    test::Put(map, 9, 10, LEVER);
    DeviceStage s(map);
    GameManager& gm = s.gm();
    LeverManager* lever = gm.leverManagerList.at(0);
    LeverFloorManager* floor = gm.leverFloorManagerList.at(0);
    DeviceStage::MoveTo(gm.playerManager, CellX(4), CellY(9));
    lever->SwitchLever();
    s.Frames(5);
    EXPECT_FALSE(floor->onFlag);
    EXPECT_EQ(handfixture::MarksOf(gm.mapPassFix, floor->ID).count, 0);
    DeviceStage::MoveTo(gm.playerManager, CellX(7), CellY(9));
    s.Frame();
    EXPECT_TRUE(floor->onFlag);
    EXPECT_EQ(handfixture::MarksOf(gm.mapPassFix, floor->ID), handfixture::FootprintOf(floor));
    EXPECT_EQ(floor->sprite->sortingLayer, "Object");
    lever->SwitchLever();
    s.Frame();
    EXPECT_FALSE(floor->onFlag);
    EXPECT_EQ(handfixture::MarksOf(gm.mapPassFix, floor->ID).count, 0);
    EXPECT_EQ(floor->sprite->sortingLayer, "BehindObject");
}

// The handle swings one step every second frame; the highlight lasts until the tenth step.
TEST(Lever, HandleSwingsEveryOtherFrameAndTheHighlightFades) {
    StageLayout map = FloorWithPlayer(10, 9, 3);
    test::Put(map, 9, 10, LEVER);
    DeviceStage s(map);
    LeverManager* lever = s.gm().leverManagerList.at(0);
    lever->SwitchLever();
    const engine::Color highlight = engine::Color::FromBytes(214, 199, 31, 255);
    EXPECT_EQ(lever->sprite->color, highlight);
    std::vector<int> positions;
    for (int k = 1; k <= 9; ++k) {
        s.Frame();
        positions.push_back(lever->positionNum);
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 4}));
    EXPECT_EQ(lever->sprite->color, highlight);
    s.Frame();
    EXPECT_EQ(lever->sprite->color, engine::Color{});
}

} // namespace
