// Conveyors: riders slide one pixel per sweep; stacked belts add up or cancel out.

#include "DeviceStage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace devicetest;

struct StackCase {
    const char* name;
    int upperBelt;      // the belt standing on the right-running one
    float boxPerFrame;  // the box's speed over the ground
    float beltPerFrame; // the upper belt's speed over the ground
};

class StackedConveyor : public ::testing::TestWithParam<StackCase> {};

// A belt on a belt running the same way carries its rider two pixels per frame; a left belt on
// a right one is carried right while it carries its rider left, so the rider stays still.
TEST_P(StackedConveyor, RiderSpeedIsTheSumOfTheBelts) {
    const StackCase& c = GetParam();
    StageLayout map = FloorWithPlayer(10, 9, 17);
    test::Put(map, 9, 5, CONVEYOR_RIGHT);
    test::Put(map, 8, 5, c.upperBelt);
    test::Put(map, 7, 5, BOX);
    DeviceStage s(map);
    BoxManager* box = s.gm().boxManagerList.at(0);
    ConveyorManager* upper = s.gm().conveyorManagerList.at(0);
    ConveyorManager* lower = s.gm().conveyorManagerList.at(1);
    for (int k = 1; k <= 12 && !HasFatalFailure(); ++k) {
        s.Frame();
        ASSERT_EQ(box->X(), CellX(5) + c.boxPerFrame * static_cast<float>(k)) << "frame " << k;
        ASSERT_EQ(upper->X(), CellX(5) + c.beltPerFrame * static_cast<float>(k)) << "frame " << k;
        ASSERT_EQ(box->Y(), CellY(7));
    }
    EXPECT_EQ(lower->X(), CellX(5));
}

INSTANTIATE_TEST_SUITE_P(Belts, StackedConveyor,
                         ::testing::Values(StackCase{"RightOnRight", CONVEYOR_RIGHT, 2, 1},
                                           StackCase{"LeftOnRight", CONVEYOR_LEFT, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two boxes side by side: the front one moves first so both move; with a wall before the front
// box neither moves, because a belt never pushes a row.
TEST(Conveyor, BoxesSideBySideMoveTogetherUnlessTheFrontOneIsBlocked) {
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "wall ahead" : "free");
        StageLayout map = FloorWithPlayer(10, 9, 17);
        test::Fill(map, 9, 4, 5, CONVEYOR_RIGHT);
        test::Fill(map, 8, 4, 5, BOX);
        if (wall) {
            test::Put(map, 8, 6, BLOCK);
        }
        DeviceStage s(map);
        BoxManager* rear = s.gm().boxManagerList.at(0);
        BoxManager* front = s.gm().boxManagerList.at(1);
        s.Frames(5);
        const float moved = wall ? 0 : 5;
        EXPECT_EQ(front->X(), CellX(5) + moved);
        EXPECT_EQ(rear->X(), CellX(4) + moved);
    }
}

// The belt picture changes at clock values 0, 15 and 30 only; the loop lasts 45 frames.
TEST(Conveyor, BeltPictureCyclesEveryFifteenFrames) {
    StageLayout map = FloorWithPlayer(10, 9, 17);
    test::Put(map, 9, 5, CONVEYOR_LEFT);
    DeviceStage s(map);
    ConveyorManager* belt = s.gm().conveyorManagerList.at(0);
    belt->sprites = {10, 11, 12, 13, 14, 15};
    std::string shown;
    for (int k = 1; k <= 91; ++k) {
        s.Frame();
        if (k % 15 == 1) {
            shown += std::to_string(belt->sprite->picture) + " ";
        }
    }
    EXPECT_EQ(shown, "13 14 15 13 14 15 13 ");
    EXPECT_EQ(belt->count, 1);
}

} // namespace
