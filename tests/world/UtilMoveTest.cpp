// One-pixel moves, rectangle tests over the kind lists, and the exchange sorts.

#include "support/HandFixture.h"

#include <gtest/gtest.h>

namespace {

using handfixture::CellX;
using handfixture::CellY;
using handfixture::FootprintOf;
using handfixture::HandStage;
using handfixture::Marks;
using handfixture::MarksOf;

TEST(UtilMove, DirectionCodesStepOnePixel) {
    struct {
        float dir, dx, dy;
    } const cases[] = {{-1, -1, 0}, {1, 1, 0}, {0, 0, -1}, {2, 0, 1}};
    HandStage stage;
    auto* box = stage.AddBox(100, -100);
    for (const auto& c : cases) {
        EXPECT_EQ(Util::DirX(c.dir), c.dx);
        EXPECT_EQ(Util::DirY(c.dir), c.dy);
        box->SetPosition(100, -100);
        Util::MoveMB(box, c.dir);
        EXPECT_EQ(box->X(), 100 + c.dx);
        EXPECT_EQ(box->Y(), -100 + c.dy);
    }
    // MoveMB never touches the layers.
    EXPECT_EQ(MarksOf(stage.gm->mapPassObject, box->ID), (Marks{1024, 354, 385, 404, 435}));
}

TEST(UtilMove, FloatingFloorStopsOnlyWhatComesDown) {
    HandStage stage;
    stage.AddFloatFloor(CellX(5), CellY(5));        // one row, the cell's top (y = -160)
    auto* above = stage.AddBox(CellX(5), CellY(4)); // bottom row y = -159, right on the floor
    auto* below = stage.AddBox(CellX(5), -177);     // top row y = -161, just below it
    ASSERT_TRUE(Util::CheckHitMBdir_BFloor(below, 2, -1));
    EXPECT_FALSE(Util::CheckAndMoveMB(above, 0, -1));
    EXPECT_EQ(above->Y(), CellY(4));
    const float y = below->Y();
    EXPECT_TRUE(Util::CheckAndMoveMB(below, 2, -1));
    EXPECT_EQ(below->Y(), y + 1);
    // Sideways, a floating floor is no wall either.
    auto* ledge = stage.AddFloatFloor(CellX(10), CellY(5));
    auto* side = stage.AddBullet(ledge->X() - 16 - 7, ledge->Y() + 16); // level with the ledge's row
    HandStage::SetHitSpaces(side, 0, 1, 7, 7);
    ASSERT_TRUE(Util::CheckHitMBdir_BFloor(side, 1, -1));
    EXPECT_TRUE(Util::CheckAndMoveMB(side, 1, -1));
}

TEST(UtilMove, TestedMoveIsRefusedBySolidLayersAndLooksThroughOwnID) {
    HandStage stage;
    auto* box = stage.AddBox(CellX(5), CellY(5));
    stage.AddBlock(CellX(6), CellY(5));
    stage.AddPlayer(CellX(4) + 9, CellY(5)); // its right edge touches the box's left edge
    EXPECT_FALSE(Util::CheckAndMoveMB(box, 1, -1));
    EXPECT_FALSE(Util::CheckAndMoveMB(box, -1, -1));
    EXPECT_TRUE(Util::CheckAndMoveMB(box, 2, -1));
    EXPECT_EQ(box->Y(), CellY(5) + 1);
    // Its marks stay behind (the caller moves them once), so going back down it meets them,
    // unless it looks through its own ID.
    EXPECT_FALSE(Util::CheckAndMoveMB(box, 0, -1));
    EXPECT_TRUE(Util::CheckAndMoveMB(box, 0, box->ID));
    EXPECT_EQ(box->Y(), CellY(5));
}

TEST(UtilMove, GridMoveCarriesMarksStripByStrip) {
    HandStage stage;
    auto* box = stage.AddBox(CellX(5), CellY(5));
    const Marks before = MarksOf(stage.gm->mapPassObject, box->ID);
    ASSERT_TRUE(Util::UpdateMapPassMBdirMove(box, 1, true));
    // The leftmost column is cleared, the column just right of the old footprint is marked.
    const Marks after = MarksOf(stage.gm->mapPassObject, box->ID);
    EXPECT_EQ(after, (Marks{before.count, before.minRow, before.maxRow, before.minColumn + 1,
                            before.maxColumn + 1}));
    EXPECT_EQ(after, FootprintOf(box));
    for (float dir : {2.0f, 2.0f, -1.0f, 0.0f, 0.0f, 0.0f}) {
        ASSERT_TRUE(Util::UpdateMapPassMBdirMove(box, dir, true));
        EXPECT_EQ(MarksOf(stage.gm->mapPassObject, box->ID), FootprintOf(box)) << dir;
    }

    // An object one pixel high moving up: its only row is cleared and the row above marked.
    auto* slab = stage.AddFloatFloor(CellX(10), CellY(3));
    ASSERT_EQ(FootprintOf(slab).count, 32);
    ASSERT_TRUE(Util::UpdateMapPassMBdirMove(slab, 2, false));
    EXPECT_EQ(MarksOf(stage.gm->mapPassBFloor, slab->ID), FootprintOf(slab));
}

TEST(UtilMove, GridMoveWithCheckIgnoresLayersThatDoNotBlock) {
    HandStage stage;
    auto* box = stage.AddBox(CellX(5), CellY(5));
    stage.AddTrap(CellX(6), CellY(5) - 0);
    HandStage::SetHitSpaces(stage.gm->trapManagerList.back(), 16, 16, 16, 16);
    Util::UpdateMapPassMB_Trap(stage.gm->trapManagerList.back(), -1);
    stage.AddLever(CellX(4), CellY(5));
    stage.AddGoalDoor(CellX(5), -159); // its top row is the row just above the box
    ASSERT_TRUE(Util::CheckHitMBdir_Trap(box, 1, -1));
    ASSERT_TRUE(Util::CheckHitMBdir_BObj(box, -1, -1));
    ASSERT_TRUE(Util::CheckHitMBdir_BObj(box, 2, -1));
    EXPECT_TRUE(Util::UpdateMapPassMBdirMove(box, 1, true));
    EXPECT_TRUE(Util::UpdateMapPassMBdirMove(box, -1, true));
    EXPECT_TRUE(Util::UpdateMapPassMBdirMove(box, -1, true));
    EXPECT_TRUE(Util::UpdateMapPassMBdirMove(box, 2, true));

    // A refused move changes nothing; without the check the move is made regardless.
    auto* wall = stage.AddBlock(box->X() - 32, box->Y());
    (void)wall;
    const Marks marks = MarksOf(stage.gm->mapPassObject, box->ID);
    const float x = box->X();
    EXPECT_FALSE(Util::UpdateMapPassMBdirMove(box, -1, true));
    EXPECT_EQ(box->X(), x);
    EXPECT_EQ(MarksOf(stage.gm->mapPassObject, box->ID), marks);
    EXPECT_TRUE(Util::UpdateMapPassMBdirMove_Object(box, -1, false));
    EXPECT_EQ(box->X(), x - 1);
}

TEST(UtilMove, GridMoveByTypeUsesTheLayerOfTheType) {
    HandStage stage;
    auto* lift = stage.AddLift(CellX(3), CellY(3));
    auto* player = stage.AddPlayer(CellX(8), CellY(3));
    auto* floor = stage.AddFloatFloor(CellX(12), CellY(3));
    auto* door = stage.AddDeviceDoor(CellX(15), CellY(3));
    auto* bullet = stage.AddBullet(CellX(17), CellY(3));
    for (ManagerBase* mb : {static_cast<ManagerBase*>(lift), static_cast<ManagerBase*>(player),
                            static_cast<ManagerBase*>(floor)}) {
        EXPECT_TRUE(Util::UpdateMapPassMBdirMove(mb, 0, false));
    }
    EXPECT_EQ(MarksOf(stage.gm->mapPassFix, lift->ID), FootprintOf(lift));
    EXPECT_EQ(MarksOf(stage.gm->mapPassPlayer, player->ID), FootprintOf(player));
    EXPECT_EQ(MarksOf(stage.gm->mapPassBFloor, floor->ID), FootprintOf(floor));
    // No layer by type: refused, nothing moves.
    const Marks doorMarks = MarksOf(stage.gm->mapPassFix, door->ID);
    EXPECT_FALSE(Util::UpdateMapPassMBdirMove(door, 0, false));
    EXPECT_FALSE(Util::UpdateMapPassMBdirMove(bullet, 0, false));
    EXPECT_EQ(door->Y(), CellY(3));
    EXPECT_EQ(bullet->Y(), CellY(3));
    EXPECT_EQ(MarksOf(stage.gm->mapPassFix, door->ID), doorMarks);
}

TEST(UtilMove, EachGridMoveMemberWorksInItsOwnLayer) {
    using Move = bool (*)(ManagerBase*, float, bool);
    using Write = void (*)(ManagerBase*, int);
    struct {
        Move move;
        Write write;
        CollisionLayer GameManager::*layer;
    } const members[] = {
        {&Util::UpdateMapPassMBdirMove_Fix, &Util::UpdateMapPassMB_Fix, &GameManager::mapPassFix},
        {&Util::UpdateMapPassMBdirMove_Object, &Util::UpdateMapPassMB_Object, &GameManager::mapPassObject},
        {&Util::UpdateMapPassMBdirMove_Trap, &Util::UpdateMapPassMB_Trap, &GameManager::mapPassTrap},
        {&Util::UpdateMapPassMBdirMove_BObj, &Util::UpdateMapPassMB_BObj, &GameManager::mapPassBObj},
        {&Util::UpdateMapPassMBdirMove_BFloor, &Util::UpdateMapPassMB_BFloor, &GameManager::mapPassBFloor},
        {&Util::UpdateMapPassMBdirMove_Player, &Util::UpdateMapPassMB_Player, &GameManager::mapPassPlayer},
    };
    CollisionLayer GameManager::*const all[] = {&GameManager::mapPassFix,    &GameManager::mapPassObject,
                                                &GameManager::mapPassTrap,   &GameManager::mapPassBObj,
                                                &GameManager::mapPassBFloor, &GameManager::mapPassPlayer};
    for (const auto& m : members) {
        HandStage stage;
        auto* mb = stage.AddBullet(CellX(5), CellY(5)); // no marks of its own kind
        mb->ID = 42;
        m.write(mb, -1);
        for (float dir : {1.0f, 2.0f, -1.0f, 0.0f, 0.0f}) {
            ASSERT_TRUE(m.move(mb, dir, true));
        }
        for (auto layer : all) {
            EXPECT_EQ(MarksOf(stage.gm->*layer, 42), layer == m.layer ? FootprintOf(mb) : Marks{});
        }
    }
}

TEST(UtilCollision, RectanglesOverlapOnlyWhenTheyShareInterior) {
    HandStage stage;
    auto* block = stage.AddBlock(16, -16); // right edge 32
    auto* box = stage.AddBox(48, -16);     // left edge 32
    EXPECT_FALSE(Util::CheckHitCol_MBtoMB(block, box));
    EXPECT_FALSE(Util::CheckHitCol_MBtoBlock(box, box));
    box->SetPosition(47, -16);
    EXPECT_TRUE(Util::CheckHitCol_MBtoMB(block, box));
    EXPECT_TRUE(Util::CheckHitCol_MBtoMB(box, block));
    EXPECT_TRUE(Util::CheckHitCol_MBtoBlock(box, box));
    // The object itself is left out.
    EXPECT_FALSE(Util::CheckHitCol_MBtoBox(box, box));
    EXPECT_TRUE(Util::CheckHitCol_MBtoBox(block, nullptr));
    // Vertical edges likewise: the top edge of one at the bottom edge of the other.
    EXPECT_FALSE(Util::CheckHitCol_RangeToMB(0, 0, 32, -32 + 32, block)); // zero-height rect on top edge
    EXPECT_FALSE(Util::CheckHitCol_RangeToMB(0, -32, 32, -64, block));
    EXPECT_TRUE(Util::CheckHitCol_RangeToMB(0, -31, 32, -64, block));
}

TEST(UtilCollision, RangeTestsLookAtTheirKindsOnly) {
    HandStage stage;
    // One object of each kind in its own column of row 5; a probe rectangle over one column.
    auto* block = stage.AddBlock(CellX(0), CellY(5));
    auto* box = stage.AddBox(CellX(1), CellY(5));
    auto* trap = stage.AddTrap(CellX(2), CellY(5));
    auto* cannon = stage.AddCannon(CellX(3), CellY(5));
    auto* bullet = stage.AddBullet(CellX(4), CellY(5));
    auto* floatFloor = stage.AddFloatFloor(CellX(5), CellY(5));
    auto* lift = stage.AddLift(CellX(6), CellY(5));
    auto* goal = stage.AddGoalDoor(CellX(7), CellY(5));
    auto* player = stage.AddPlayer(CellX(8), CellY(5));
    ManagerBase* objects[] = {block, box, trap, cannon, bullet, floatFloor, lift, goal, player};
    using RangeTo = bool (*)(float, float, float, float, ManagerBase*);
    struct {
        const char* name;
        RangeTo f;
        unsigned kinds; // bit i: objects[i]
    } const members[] = {
        {"Block", &Util::CheckHitCol_RangeToBlock, 1u << 0},
        {"Box", &Util::CheckHitCol_RangeToBox, 1u << 1},
        {"Trap", &Util::CheckHitCol_RangeToTrap, 1u << 2},
        {"Shot", &Util::CheckHitCol_RangeToShot, 1u << 3},
        {"Bullet", &Util::CheckHitCol_RangeToBullet, 1u << 4},
        {"FloatFloor", &Util::CheckHitCol_RangeToFloatFloor, 1u << 5},
        {"Lift", &Util::CheckHitCol_RangeToLift, 1u << 6},
        {"GoalDoor", &Util::CheckHitCol_RangeToGoalDoor, 1u << 7},
        {"Player", &Util::CheckHitCol_RangeToPlayer, 1u << 8},
        {"BlockBox", &Util::CheckHitCol_RangeToBlockBox, 0b11u},
        {"BlockBoxPlayer", &Util::CheckHitCol_RangeToBlockBoxPlayer, 0b100000011u},
        {"BlockBoxLift", &Util::CheckHitCol_RangeToBlockBoxLift, 0b001000011u},
        {"BlockBoxLiftPlayer", &Util::CheckHitCol_RangeToBlockBoxLiftPlayer, 0b101000011u},
        {"BlockBoxFloatFloorLift", &Util::CheckHitCol_RangeToBlockBoxFloatFloorLift, 0b001100011u},
    };
    for (const auto& m : members) {
        unsigned seen = 0;
        for (unsigned i = 0; i < 9; ++i) {
            // A small rectangle in the middle of the object's outline.
            const ManagerBase* o = objects[i];
            const float x = o->X();
            const float y = o->Y() + (o->HITSPACE_UP - o->HITSPACE_DOWN) / 2;
            if (m.f(x - 1, y + 0.25f, x + 1, y - 0.25f, nullptr)) {
                seen |= 1u << i;
            }
        }
        EXPECT_EQ(seen, m.kinds) << m.name;
    }
    // The object tests use the same kinds; `own` leaves one out.
    EXPECT_FALSE(
        Util::CheckHitCol_RangeToPlayer(player->X() - 1, CellY(5), player->X() + 1, CellY(5) - 1, player));
    EXPECT_TRUE(Util::CheckHitCol_MBtoPlayer(player, nullptr));
    EXPECT_FALSE(Util::CheckHitCol_MBtoPlayer(player, player));
    EXPECT_TRUE(Util::CheckHitCol_MBtoGoalDoor(goal, nullptr));
    EXPECT_TRUE(Util::CheckHitCol_MBtoShot(cannon, nullptr));
    EXPECT_TRUE(Util::CheckHitCol_MBtoTrap(trap, nullptr));
    EXPECT_TRUE(Util::CheckHitCol_MBtoLift(lift, nullptr));
    EXPECT_TRUE(Util::CheckHitCol_MBtoFloatFloor(floatFloor, nullptr));
    EXPECT_FALSE(Util::CheckHitCol_MBtoLift(floatFloor, nullptr));
    // A stage without a goal door or player answers false.
    stage.gm->goalDoorManager = nullptr;
    stage.gm->playerManager = nullptr;
    EXPECT_FALSE(Util::CheckHitCol_MBtoGoalDoor(goal, nullptr));
    EXPECT_FALSE(Util::CheckHitCol_MBtoPlayer(player, nullptr));
}

TEST(UtilSort, ExchangeSortOrderOfEqualKeys) {
    HandStage stage;
    // Right edges x + 16: keys 5, 7, 5, 7 for A, B, C, D.
    auto* a = stage.AddBullet(5 - 16, 0);
    auto* b = stage.AddBullet(7 - 16, 0);
    auto* c = stage.AddBullet(5 - 16, 0);
    auto* d = stage.AddBullet(7 - 16, 0);
    using V = std::vector<ManagerBase*>;
    V list{a, b, c, d};
    EXPECT_EQ(&Util::SortListXbigToSmall(list), &list);
    EXPECT_EQ(list, (V{b, d, c, a}));
    V three{a, b, d};
    Util::SortListXbigToSmall(three);
    EXPECT_EQ(three, (V{b, d, a}));

    // Smallest first by the left edge: keys [-25, -27, -25, -27] for B, A, D, C.
    V small{b, a, d, c};
    Util::SortListXsmallToBig(small);
    EXPECT_EQ(small, (V{a, c, d, b}));
}

TEST(UtilSort, SortListDirPutsTheFrontMostFirst) {
    HandStage stage;
    auto* low = stage.AddBullet(0, -100);
    auto* mid = stage.AddBullet(50, -50);
    auto* high = stage.AddBullet(100, 0);
    HandStage::SetHitSpaces(mid, 200, 200, 200, 200); // furthest out on every side
    using V = std::vector<ManagerBase*>;
    struct {
        float dir;
        V order;
    } const cases[] = {
        {1, {mid, high, low}},  // largest right edge: 250, 116, 16
        {-1, {mid, low, high}}, // smallest left edge: -150, -16, 84
        {2, {mid, high, low}},  // highest top edge: 150, 16, -84
        {0, {mid, low, high}},  // lowest bottom edge: -250, -116, -16
    };
    for (const auto& c : cases) {
        V list{low, mid, high};
        Util::SortListDir(list, c.dir);
        EXPECT_EQ(list, c.order) << c.dir;
    }
}

} // namespace
