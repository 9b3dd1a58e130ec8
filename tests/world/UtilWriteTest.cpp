// Writers and the world-to-cell conversion they all rest on.

#include "support/HandFixture.h"

#include <gtest/gtest.h>

namespace {

using handfixture::CellX;
using handfixture::CellY;
using handfixture::FootprintOf;
using handfixture::HandStage;
using handfixture::Marks;
using handfixture::MarksOf;

// The point test also writes V + 1, so 78 has to stay unused by fixture objects as well.
constexpr int V = 77; // a value no fixture object uses

struct RangeCase {
    const char* what;
    // The first pair is the left and top edge, the second the right and bottom edge, both
    // inclusive. World y grows upward while rows grow downward, so a rectangle that covers
    // anything has ulyf at or above dryf.
    float ulxf, ulyf, drxf, dryf;
    // Order is count, first row, last row, first column, last column; {} stands for no marked
    // cell.
    Marks expected;
};

TEST(UtilWrite, RangeIsConvertedAndClippedToTheLayers) {
    // The expected numbers follow column = floor(x) + 320 and row = 270 - ceil(y), on 1280 columns
    // by 768 rows. For "only column 0", x from -330 to -320 gives columns -10 to 0, clipped to 0,
    // and y from 0 to -5 gives rows 270 to 275, so 6 cells.
    const RangeCase cases[] = {
        {"wholly left of the layers", -330, 0, -321, -5, {}},
        {"only column 0", -330, 0, -320, -5, {6, 270, 275, 0, 0}},
        {"top clipped to row 0", 0, 275, 0, 260, {11, 0, 10, 320, 320}},
        {"bottom edge at row -1 writes nothing", 0, 275, 0, 271, {}},
        {"right clipped to column 1279", 950, 0, 2000, 0, {10, 270, 270, 1270, 1279}},
        {"bottom clipped to row 767", 0, -490, 0, -600, {8, 760, 767, 320, 320}},
        {"fractional x: 10.5 -> 330, 12.9 -> 332", 10.5f, 0, 12.9f, 0, {3, 270, 270, 330, 332}},
        {"fractional x: -0.5 -> 319", -0.5f, 0, -0.5f, 0, {1, 270, 270, 319, 319}},
        {"fractional y: 0.2 -> 269, -0.2 -> 270", 0, 0.2f, 0, -0.2f, {2, 269, 270, 320, 320}},
        {"inverted rectangle covers nothing", 10, 0, 5, 0, {}},
        {"huge corners are clipped, not wrapped",
         -1e30f,
         1e30f,
         1e30f,
         -1e30f,
         {768 * 1280, 0, 767, 0, 1279}},
    };
    for (const auto& c : cases) {
        // Every case writes the same V, so a new stage keeps the marks of one case out of the
        // count of the next.
        HandStage stage;
        Util::UpdateMapPassRange_Trap(c.ulxf, c.ulyf, c.drxf, c.dryf, V);
        EXPECT_EQ(MarksOf(stage.gm->mapPassTrap, V), c.expected) << c.what;
    }
}

TEST(UtilWrite, PointsAtTheEdgesOfTheLayers) {
    HandStage stage;
    Util::UpdateMapPassRange_Object(959, 270, 959, 270, V);         // column 1279, row 0
    Util::UpdateMapPassRange_Object(-320, -497, -320, -497, V + 1); // column 0, row 767
    struct {
        float x, y;
        // Expected lookup result; 0 is what a point outside the layers returns.
        int id;
    } const cases[] = {
        {959.9f, 270, V},       // the last column and the first row
        {960, 270, 0},          // one column too far: outside
        {959, 270.1f, 0},       // ceil(270.1) = 271: row -1, outside
        {-320, -497, V + 1},    // the first column and the last row
        {-320.1f, -497, 0},     // floor(-320.1) = -321: outside
        {-320, -497.5f, V + 1}, // ceil(-497.5) = -497
        {-320, -498, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::GetHitPointID_Object(c.x, c.y), c.id) << c.x << ", " << c.y;
    }
}

TEST(UtilWrite, FootprintFollowsSignedHitSpaces) {
    HandStage stage;
    auto* box = stage.AddBox(16, -16);
    // 32 x 32 centred on the anchor: columns 320-351, rows 270-301.
    EXPECT_EQ(MarksOf(stage.gm->mapPassObject, box->ID), (Marks{32 * 32, 270, 301, 320, 351}));

    auto* slab = stage.AddBlock(100, -100);
    // Clear while the old hit spaces still apply. After the change the footprint is smaller, and
    // the rows outside it would keep the slab's ID and spoil the count below.
    Util::UpdateMapPassMBclear_Fix(slab);
    // The -5 puts the bottom edge above the anchor, so the height is 16 - 5 = 11 rows while the
    // width stays 16 + 16 = 32.
    HandStage::SetHitSpaces(slab, 16, -5, 16, 16);
    Util::UpdateMapPassMB_Fix(slab, -1);
    // 11 rows high, the lowest one 6 pixels above the anchor (y = -94 is row 364).
    EXPECT_EQ(MarksOf(stage.gm->mapPassFix, slab->ID), (Marks{32 * 11, 354, 364, 404, 435}));

    // An explicit value is written as given; -1 stands for the object's own ID.
    Util::UpdateMapPassMB_Fix(slab, V);
    // The second write covers the same 352 cells, so it replaces every ID mark instead of adding
    // to them.
    EXPECT_EQ(MarksOf(stage.gm->mapPassFix, slab->ID).count, 0);
    EXPECT_EQ(MarksOf(stage.gm->mapPassFix, V).count, 32 * 11);
}

TEST(UtilWrite, EachFamilyWritesOnlyItsOwnLayer) {
    using Writer = void (*)(ManagerBase*, int);
    struct {
        Writer write;
        // A pointer to member, so the same entry can be applied to the new stage built for each
        // family.
        CollisionLayer GameManager::*layer;
    } const families[] = {
        {&Util::UpdateMapPassMB_Fix, &GameManager::mapPassFix},
        {&Util::UpdateMapPassMB_Object, &GameManager::mapPassObject},
        {&Util::UpdateMapPassMB_Trap, &GameManager::mapPassTrap},
        {&Util::UpdateMapPassMB_BObj, &GameManager::mapPassBObj},
        {&Util::UpdateMapPassMB_BFloor, &GameManager::mapPassBFloor},
        {&Util::UpdateMapPassMB_Player, &GameManager::mapPassPlayer},
    };
    // Stray writes are noticed only in layers listed here, so a new layer belongs in this array
    // too.
    CollisionLayer GameManager::*const all[] = {&GameManager::mapPassFix,    &GameManager::mapPassObject,
                                                &GameManager::mapPassTrap,   &GameManager::mapPassBObj,
                                                &GameManager::mapPassBFloor, &GameManager::mapPassPlayer};
    for (const auto& f : families) {
        HandStage stage;
        auto* door = stage.AddGoalDoor(CellX(3), CellY(3)); // written into BObj by the fixture
        Util::UpdateMapPassMBclear_BObj(door);
        // The same door goes through all six writers, which shows that the function called picks
        // the layer, not the type of the object.
        f.write(door, V);
        for (auto layer : all) {
            EXPECT_EQ(MarksOf(stage.gm->*layer, V).count, layer == f.layer ? 6 * 16 : 0);
        }
    }
}

TEST(UtilWrite, UpdateMapPassMovesMarksInTheLayerOfTheType) {
    HandStage stage;
    auto* box = stage.AddBox(CellX(4), CellY(4));
    const float oldX = box->X();
    const float oldY = box->Y();
    // Moving 5 right and 3 down leaves 27 x 29 = 783 cells shared by both footprints. The old
    // marks must be cleared before the new ones are written, or the clear would erase that shared
    // part.
    box->SetPosition(oldX + 5, oldY - 3); // overlapping the old footprint
    // The object already holds its new position, so the old one has to be passed in for its marks
    // to be found.
    Util::UpdateMapPass(box, oldX, oldY);
    EXPECT_EQ(MarksOf(stage.gm->mapPassObject, box->ID), FootprintOf(box));
}

TEST(UtilWrite, UpdateMapPassLeavesKindsWithoutALayerAlone) {
    HandStage stage;
    auto* door = stage.AddDeviceDoor(CellX(2), CellY(2));
    auto* goal = stage.AddGoalDoor(CellX(5), CellY(5));
    auto* bullet = stage.AddBullet(CellX(8), CellY(8));
    // Taken before the move. Whole Marks are compared because a shifted footprint would keep its
    // count and differ only in its columns.
    const Marks doorMarks = MarksOf(stage.gm->mapPassFix, door->ID);
    const Marks goalMarks = MarksOf(stage.gm->mapPassBObj, goal->ID);
    // The casts give the braced list one element type, which the range-for needs to deduce it.
    for (ManagerBase* mb : {static_cast<ManagerBase*>(door), static_cast<ManagerBase*>(goal),
                            static_cast<ManagerBase*>(bullet)}) {
        const float x = mb->X();
        const float y = mb->Y();
        mb->SetPosition(x + 40, y);
        Util::UpdateMapPass(mb, x, y);
    }
    EXPECT_EQ(MarksOf(stage.gm->mapPassFix, door->ID), doorMarks);
    EXPECT_EQ(MarksOf(stage.gm->mapPassBObj, goal->ID), goalMarks);
    EXPECT_EQ(MarksOf(stage.gm->mapPassFix, bullet->ID).count, 0); // bullets keep ID -1
}

TEST(UtilWrite, StripWritersGrowAndShrinkAnObjectOnePixel) {
    HandStage stage;
    auto* box = stage.AddBox(CellX(6), CellY(6));
    // Grow upward by the outer strip, shrink at the bottom by the inner strip, then step up.
    Util::UpdateMapPassMBdir_Object(box, 2);
    Util::UpdateMapPassMBdirInnerClear_Object(box, 0);
    Util::MoveMB(box, 2);
    EXPECT_EQ(MarksOf(stage.gm->mapPassObject, box->ID), FootprintOf(box));

    // The four outer strips of a 32 x 32 object are the lines just outside its sides.
    struct {
        // -1 is left, 1 is right, 0 is down and 2 is up.
        float dir;
        Marks strip;
    } const strips[] = {
        {-1, {32, 461, 492, 511, 511}},
        {1, {32, 461, 492, 544, 544}},
        {0, {32, 493, 493, 512, 543}},
        {2, {32, 460, 460, 512, 543}},
    };
    for (const auto& s : strips) {
        Util::UpdateMapPassMBdir_Trap(box, s.dir);
        EXPECT_EQ(MarksOf(stage.gm->mapPassTrap, box->ID), s.strip) << s.dir;
        // Writing 0 over a rectangle larger than the layers is clipped to the whole layer and
        // empties it. Without this the strips would pile up, and the second direction would count
        // 64 cells instead of 32.
        Util::UpdateMapPassRange_Trap(-1000, 1000, 1000, -1000, 0);
    }
}

} // namespace
