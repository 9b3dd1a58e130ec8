// Lifts: strict limits, group order, reversal against what cannot be pushed.

#include "DeviceStage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace devicetest;

// The tests are strict and follow the move: the lift turns one pixel beyond each limit, so
// limits of 100 give a travel of 202 pixels.
TEST(Lift, OscillatesOnePixelPastEachLimit) {
    StageLayout map = FloorWithPlayer(10, 9, 1);
    test::Put(map, 4, 9, LIFT_RIGHT);
    DeviceStage s(map);
    LiftManager* lift = s.gm().liftManagerList.at(0);
    const float n = lift->neutralX;
    ASSERT_EQ(n, CellX(9));

    s.Frames(101);
    EXPECT_EQ(lift->X(), n + 101);
    EXPECT_EQ(lift->moveState, MOVE_STATE::LEFT);
    EXPECT_EQ(lift->dir, -1);
    EXPECT_TRUE(lift->turn);
    s.Frame();
    EXPECT_EQ(lift->X(), n + 100);

    s.Frames(201); // frame 303
    EXPECT_EQ(lift->X(), n - 101);
    EXPECT_EQ(lift->moveState, MOVE_STATE::RIGHT);
    s.Frame();
    EXPECT_EQ(lift->X(), n - 100);

    float lowest = lift->X();
    float highest = lift->X();
    for (int i = 0; i < 500 && !HasFatalFailure(); ++i) {
        s.Frame();
        lowest = std::min(lowest, lift->X());
        highest = std::max(highest, lift->X());
    }
    EXPECT_EQ(highest - lowest, 202);
    EXPECT_EQ(lift->Y(), lift->neutralY);
}

// The front lift of a group moves first and makes room; the rear one is never blocked by it.
TEST(Lift, TwoLiftsInARowMoveTogether) {
    StageLayout map = FloorWithPlayer(10, 9, 1);
    test::Put(map, 4, 5, LIFT_RIGHT);
    test::Put(map, 4, 6, LIFT_RIGHT);
    DeviceStage s(map);
    LiftManager* rear =
        s.gm().liftManagerList.at(0); // listed first, so only the sort puts the front one ahead
    LiftManager* front = s.gm().liftManagerList.at(1);
    for (int k = 1; k <= 60 && !HasFatalFailure(); ++k) {
        s.Frame();
        ASSERT_EQ(front->X(), CellX(6) + static_cast<float>(k)) << "frame " << k;
        ASSERT_EQ(rear->X(), CellX(5) + static_cast<float>(k)) << "frame " << k;
    }
    EXPECT_EQ(rear->moveState, MOVE_STATE::RIGHT);
}

// A descending lift stops at a box standing on a floating floor and turns back, though the
// space under the floor is free: it never presses the box through.
TEST(Lift, DescendingLiftRefusesToPressABoxThroughAFloatingFloor) {
    StageLayout map = FloorWithPlayer(10, 9, 15);
    test::Put(map, 3, 5, LIFT_DOUBLE_DOWN);
    test::Put(map, 5, 5, BOX);
    test::Put(map, 6, 5, FLOAT_FLOOR);
    DeviceStage s(map);
    LiftManager* lift = s.gm().liftManagerList.at(0);
    BoxManager* box = s.gm().boxManagerList.at(0);
    const float boxY = box->Y();
    // The lift's bottom row is 43 rows above the box's top.
    s.Frames(43);
    EXPECT_EQ(lift->Y(), lift->neutralY - 43);
    EXPECT_EQ(lift->moveState, MOVE_STATE::DOWN);
    s.Frame();
    EXPECT_EQ(lift->Y(), lift->neutralY - 43);
    EXPECT_EQ(lift->moveState, MOVE_STATE::UP);
    EXPECT_EQ(lift->dir, 2);
    float lowest = lift->Y();
    for (int i = 0; i < 300 && !HasFatalFailure(); ++i) {
        s.Frame();
        lowest = std::min(lowest, lift->Y());
        ASSERT_EQ(box->Y(), boxY) << "frame " << s.frame();
    }
    EXPECT_EQ(lowest, lift->neutralY - 43);
}

// A rising lift carries a stack; when the top box meets a ceiling none of them moves and the
// lift turns in that frame.
TEST(Lift, RisingLiftWithAStackTurnsWhenTheTopBoxMeetsTheCeiling) {
    StageLayout map = FloorWithPlayer(10, 9, 15);
    test::Fill(map, 3, 4, 6, BLOCK);
    test::Put(map, 8, 5, LIFT_UP);
    test::Put(map, 7, 5, BOX);
    test::Put(map, 6, 5, BOX);
    DeviceStage s(map);
    LiftManager* lift = s.gm().liftManagerList.at(0);
    BoxManager* upper = s.gm().boxManagerList.at(0);
    BoxManager* lower = s.gm().boxManagerList.at(1);
    // Set the boxes down on the lift's top row, 6 above its centre.
    DeviceStage::MoveTo(lower, lift->X(), lift->Y() + 6 + 16);
    DeviceStage::MoveTo(upper, lift->X(), lift->Y() + 6 + 48);
    // Rows between the upper box's top and the ceiling's bottom (row 3 ends at y = -127).
    const int gap = static_cast<int>(-128 - (upper->Y() + 16));
    ASSERT_EQ(gap, 74);
    for (int k = 1; k <= gap && !HasFatalFailure(); ++k) {
        s.Frame();
        ASSERT_EQ(lift->Y(), CellY(8) + static_cast<float>(k));
        ASSERT_EQ(lower->Y() - lift->Y(), 22);
        ASSERT_EQ(upper->Y() - lower->Y(), 32);
    }
    const float top = lift->Y();
    s.Frame();
    EXPECT_EQ(lift->Y(), top);
    EXPECT_EQ(upper->Y(), top + 54);
    EXPECT_EQ(lift->moveState, MOVE_STATE::DOWN);
    s.Frame();
    EXPECT_EQ(lift->Y(), top - 1);
}

} // namespace
