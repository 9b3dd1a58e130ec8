// Queries: which layers each member reads, own-ID look-through, strips, corners, ID lists.

#include "support/HandFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using handfixture::CellX;
using handfixture::CellY;
using handfixture::HandStage;

// Each value is one bit of the mask that LayersSeen builds, and the bit position is the layer's
// index in WRITERS. PLAYER is the sixth writer, index 5, so 1 << 5 = 32. Reordering one list
// without the other would make the masks in the tables below name the wrong layers.
enum LayerBit { FIX = 1, OBJECT = 2, TRAP = 4, BOBJ = 8, BFLOOR = 16, PLAYER = 32 };
using RangeWriter = void (*)(float, float, float, float, int);
// The order must follow LayerBit: LayersSeen turns the array index straight into a bit.
const RangeWriter WRITERS[6] = {&Util::UpdateMapPassRange_Fix,    &Util::UpdateMapPassRange_Object,
                                &Util::UpdateMapPassRange_Trap,   &Util::UpdateMapPassRange_BObj,
                                &Util::UpdateMapPassRange_BFloor, &Util::UpdateMapPassRange_Player};

// Marks one pixel in exactly one layer, runs `ask` and says which layers it answered for.
template <class Ask> int LayersSeen(float x, float y, Ask ask) {
    // The pixel has to be empty in all six layers beforehand, because each round ends by writing 0
    // over it and does not restore an earlier mark. `ask` is run six times, each time with a mark
    // in a single layer, so the result shows both a layer that is missed and one that is read by
    // mistake.
    int seen = 0;
    for (int layer = 0; layer < 6; ++layer) {
        WRITERS[layer](x, y, x, y, 42);
        if (ask()) {
            seen |= 1 << layer;
        }
        // Writing ID 0 empties the pixel again. Without this the mark would still be there in the
        // following rounds, and a member reading only Fix would seem to answer for every later
        // layer too.
        WRITERS[layer](x, y, x, y, 0);
    }
    return seen;
}

// Builds one table row: the member's name as text for the failure message, its address, and the
// expected mask. The struct's pointer type fixes the signature, so a member with other parameters
// does not compile in that table.
#define MEMBER(f, mask)                                                                                      \
    { #f, &Util::f, mask }

// Runs each member through LayersSeen and compares the whole mask, so reading one layer too many
// fails just as reading one too few does. To cover a new member, add a row to the table with its
// signature.
TEST(UtilQuery, EachMemberReadsTheLayersOfItsSuffix) {
    HandStage stage;
    // A probe object whose right outer strip is column x = 100 and inner strip x = 99.
    auto* probe = stage.AddBullet(84, -50); // no marks of its own
    // The probe reaches 16 pixels to each side, so its right edge is 84 + 16 = 100. Row -50 is its
    // centre row, well inside the strip's rows -34 to -65, so a strip test cannot miss the mark by
    // being off by a row at either end.
    const float sx = 100, sy = -50;

    struct RangeMember {
        const char* name;
        bool (*f)(float, float, float, float, int);
        int mask;
    } const ranges[] = {
        MEMBER(CheckHitRange_Fix, FIX),
        MEMBER(CheckHitRange_Object, OBJECT),
        MEMBER(CheckHitRange_Trap, TRAP),
        MEMBER(CheckHitRange_BObj, BOBJ),
        MEMBER(CheckHitRange_BFloor, BFLOOR),
        MEMBER(CheckHitRange_Player, PLAYER),
        MEMBER(CheckHitRange_FixObject, FIX | OBJECT),
        MEMBER(CheckHitRange_ObjectPlayer, OBJECT | PLAYER),
        MEMBER(CheckHitRange_FixObjectPlayer, FIX | OBJECT | PLAYER),
        MEMBER(CheckHitRange_FixObjectBFloor, FIX | OBJECT | BFLOOR),
        MEMBER(CheckHitRange_FixObjectBFloorPlayer, FIX | OBJECT | BFLOOR | PLAYER),
        MEMBER(CheckHitRangeFourCorners_Fix, FIX),
        MEMBER(CheckHitRangeFourCorners_FixObject, FIX | OBJECT),
        MEMBER(CheckHitRangeFourCorners_Player, PLAYER),
    };
    for (const auto& m : ranges) {
        // The mark lies on the rectangle's lower right corner, not inside it, because the
        // FourCorners members share this table and look at nothing else. It also shows that the
        // right and bottom bounds are inclusive. The -1 leaves no ID out, so 42 counts.
        EXPECT_EQ(LayersSeen(sx, sy, [&] { return m.f(sx - 3, sy + 3, sx, sy, -1); }), m.mask) << m.name;
    }

    struct PointMember {
        const char* name;
        bool (*f)(float, float, int);
        int mask;
    } const points[] = {
        MEMBER(CheckHitPoint_Fix, FIX),
        MEMBER(CheckHitPoint_Object, OBJECT),
        MEMBER(CheckHitPoint_Trap, TRAP),
        MEMBER(CheckHitPoint_BObj, BOBJ),
        MEMBER(CheckHitPoint_BFloor, BFLOOR),
        MEMBER(CheckHitPoint_Player, PLAYER),
        MEMBER(CheckHitPoint_FixObject, FIX | OBJECT),
        MEMBER(CheckHitPoint_ObjectPlayer, OBJECT | PLAYER),
        MEMBER(CheckHitPoint_FixObjectPlayer, FIX | OBJECT | PLAYER),
        MEMBER(CheckHitPoint_FixObjectBFloorPlayer, FIX | OBJECT | BFLOOR | PLAYER),
    };
    for (const auto& m : points) {
        EXPECT_EQ(LayersSeen(sx, sy, [&] { return m.f(sx, sy, -1); }), m.mask) << m.name;
    }

    struct MBMember {
        const char* name;
        bool (*f)(ManagerBase*, int);
        int mask;
    } const footprints[] = {
        MEMBER(CheckHitMB_Fix, FIX),
        MEMBER(CheckHitMB_Object, OBJECT),
        MEMBER(CheckHitMB_Trap, TRAP),
        MEMBER(CheckHitMB_BObj, BOBJ),
        MEMBER(CheckHitMB_BFloor, BFLOOR),
        MEMBER(CheckHitMB_Player, PLAYER),
        MEMBER(CheckHitMB_FixObject, FIX | OBJECT),
        MEMBER(CheckHitMB_FixObjectPlayer, FIX | OBJECT | PLAYER),
        MEMBER(CheckHitMBFourCorners_Fix, FIX),
        MEMBER(CheckHitMBFourCorners_FixObject, FIX | OBJECT),
        MEMBER(CheckHitMBFourCorners_Player, PLAYER),
    };
    for (const auto& m : footprints) {
        // The probe's lower-right footprint corner.
        EXPECT_EQ(LayersSeen(sx - 1, sy - 15, [&] { return m.f(probe, -1); }), m.mask) << m.name;
    }

    // Declared apart from its rows because the outer and the inner table both use it.
    struct DirMember {
        const char* name;
        bool (*f)(ManagerBase*, float, int);
        int mask;
    };
    const DirMember outer[] = {
        MEMBER(CheckHitMBdir_Fix, FIX),
        MEMBER(CheckHitMBdir_Object, OBJECT),
        MEMBER(CheckHitMBdir_Trap, TRAP),
        MEMBER(CheckHitMBdir_BObj, BOBJ),
        MEMBER(CheckHitMBdir_BFloor, BFLOOR),
        MEMBER(CheckHitMBdir_Player, PLAYER),
        MEMBER(CheckHitMBdir_FixObject, FIX | OBJECT),
        MEMBER(CheckHitMBdir_FixObjectBFloor, FIX | OBJECT | BFLOOR),
        MEMBER(CheckHitMBdir_ObjectPlayer, OBJECT | PLAYER),
        MEMBER(CheckHitMBdir_FixObjectPlayer, FIX | OBJECT | PLAYER),
        MEMBER(CheckHitMBdir_FixObjectBFloorPlayer, FIX | OBJECT | BFLOOR | PLAYER),
    };
    for (const auto& m : outer) {
        EXPECT_EQ(LayersSeen(sx, sy, [&] { return m.f(probe, 1, -1); }), m.mask) << m.name;
        // Moving the mark one column left puts it under the probe itself. The outer strip holds
        // only the pixels the probe would enter next, so every layer must answer no.
        EXPECT_EQ(LayersSeen(sx - 1, sy, [&] { return m.f(probe, 1, -1); }), 0) << m.name << " inside";
    }
    const DirMember inner[] = {
        MEMBER(CheckHitMBdirInner_Fix, FIX),
        MEMBER(CheckHitMBdirInner_Object, OBJECT),
        MEMBER(CheckHitMBdirInner_Trap, TRAP),
        MEMBER(CheckHitMBdirInner_BObj, BOBJ),
        MEMBER(CheckHitMBdirInner_BFloor, BFLOOR),
        MEMBER(CheckHitMBdirInner_Player, PLAYER),
        MEMBER(CheckHitMBdirInner_FixObject, FIX | OBJECT),
        MEMBER(CheckHitMBdirInner_FixObjectBFloor, FIX | OBJECT | BFLOOR),
        MEMBER(CheckHitMBdirInner_ObjectPlayer, OBJECT | PLAYER),
        MEMBER(CheckHitMBdirInner_FixObjectPlayer, FIX | OBJECT | PLAYER),
        MEMBER(CheckHitMBdirInner_FixObjectBFloorPlayer, FIX | OBJECT | BFLOOR | PLAYER),
    };
    for (const auto& m : inner) {
        // Direction 1 is to the right, so the inner strip is the probe's own last column, x = 99.
        // The second check puts the mark at x = 100, the mirror image of the outer test.
        EXPECT_EQ(LayersSeen(sx - 1, sy, [&] { return m.f(probe, 1, -1); }), m.mask) << m.name;
        EXPECT_EQ(LayersSeen(sx, sy, [&] { return m.f(probe, 1, -1); }), 0) << m.name << " outside";
    }

    struct PointIDMember {
        const char* name;
        int (*f)(float, float);
        int mask;
    } const pointIDs[] = {
        MEMBER(GetHitPointID_Fix, FIX),       MEMBER(GetHitPointID_Object, OBJECT),
        MEMBER(GetHitPointID_Trap, TRAP),     MEMBER(GetHitPointID_BObj, BOBJ),
        MEMBER(GetHitPointID_BFloor, BFLOOR), MEMBER(GetHitPointID_Player, PLAYER),
    };
    for (const auto& m : pointIDs) {
        // Comparing with 42 checks that the stored ID itself comes back; a layer the member does
        // not read gives 0.
        EXPECT_EQ(LayersSeen(sx, sy, [&] { return m.f(sx, sy) == 42; }), m.mask) << m.name;
    }

    struct RangeListMember {
        const char* name;
        std::vector<int> (*f)(float, float, float, float, int);
        int mask;
    } const rangeLists[] = {
        MEMBER(GetHitRangeIDList_Fix, FIX),
        MEMBER(GetHitRangeIDList_Object, OBJECT),
        MEMBER(GetHitRangeIDList_Trap, TRAP),
        MEMBER(GetHitRangeIDList_BObj, BOBJ),
        MEMBER(GetHitRangeIDList_BFloor, BFLOOR),
        MEMBER(GetHitRangeIDList_FixObject, FIX | OBJECT),
        MEMBER(GetHitRangeIDList_ObjectPlayer, OBJECT | PLAYER),
        MEMBER(GetHitRangeIDList_FixObjectPlayer, FIX | OBJECT | PLAYER),
        MEMBER(GetHitRangeIDList_FixObjectBFloor, FIX | OBJECT | BFLOOR),
        MEMBER(GetHitRangeIDList_FixObjectBFloorPlayer, FIX | OBJECT | BFLOOR | PLAYER),
        MEMBER(GetHitRangeIDList_ObjectBObj, OBJECT | BOBJ),
        MEMBER(GetHitRangeIDList_FixObjectBObj, FIX | OBJECT | BOBJ),
    };
    for (const auto& m : rangeLists) {
        // The list must be exactly {42}. An unread layer gives an empty list, which differs and
        // leaves its bit clear.
        EXPECT_EQ(LayersSeen(sx, sy, [&] { return m.f(sx - 2, sy + 2, sx, sy, -1) == std::vector<int>{42}; }),
                  m.mask)
            << m.name;
    }

    struct DirListMember {
        const char* name;
        std::vector<int> (*f)(ManagerBase*, float, int);
        int mask;
    } const dirLists[] = {
        MEMBER(GetHitMBdirIDList_Fix, FIX),
        MEMBER(GetHitMBdirIDList_Object, OBJECT),
        MEMBER(GetHitMBdirIDList_Trap, TRAP),
        MEMBER(GetHitMBdirIDList_BObj, BOBJ),
        MEMBER(GetHitMBdirIDList_BFloor, BFLOOR),
        MEMBER(GetHitMBdirIDList_FixObject, FIX | OBJECT),
        MEMBER(GetHitMBdirIDList_ObjectPlayer, OBJECT | PLAYER),
        MEMBER(GetHitMBdirIDList_FixObjectPlayer, FIX | OBJECT | PLAYER),
        MEMBER(GetHitMBdirIDList_FixObjectBFloor, FIX | OBJECT | BFLOOR),
        MEMBER(GetHitMBdirIDList_FixObjectBFloorPlayer, FIX | OBJECT | BFLOOR | PLAYER),
    };
    for (const auto& m : dirLists) {
        EXPECT_EQ(LayersSeen(sx, sy, [&] { return m.f(probe, 1, -1) == std::vector<int>{42}; }), m.mask)
            << m.name;
    }
}

TEST(UtilQuery, ObjectListMembersReadTheLayersOfTheirSuffix) {
    HandStage stage;
    // One real object per layer, each overlapping the probe's right strip at x = 100.
    auto* probe = stage.AddBullet(84, -200);
    auto* block = stage.AddBlock(116, -200);
    auto* box = stage.AddBox(116, -200);
    auto* trap = stage.AddTrap(116, -200);
    auto* lever = stage.AddLever(116, -200);
    auto* floatFloor = stage.AddFloatFloor(116, -200 - 15 + 1); // its one row at y = -198
    // The player reaches 7 pixels to the side, so 107 - 7 = 100 puts its left edge in the same
    // column as the left edges of the blocks and boxes at 116 - 16 = 100.
    auto* player = stage.AddPlayer(107, -200);
    (void)trap;
    using V = std::vector<ManagerBase*>;
    // Block and box both start at row -184, the top of the strip, so they are met at the same
    // pixel and Fix is listed before Object. The trap and the lever stand in the strip too, and
    // their absence shows that their layers are not read.
    EXPECT_EQ(Util::GetHitMBdirObjectList_Fix(probe, 1, -1), (V{block}));
    EXPECT_EQ(Util::GetHitMBdirObjectList_Object(probe, 1, -1), (V{box}));
    EXPECT_EQ(Util::GetHitMBdirObjectList_ObjectPlayer(probe, 1, -1), (V{box, player}));
    EXPECT_EQ(Util::GetHitMBdirObjectList_FixObjectPlayer(probe, 1, -1), (V{block, box, player}));
    EXPECT_EQ(Util::GetHitMBdirObjectList_FixObjectBFloor(probe, 1, -1), (V{block, box, floatFloor}));
    EXPECT_EQ(Util::GetHitMBdirObjectList_FixObjectBFloorPlayer(probe, 1, -1),
              (V{block, box, player, floatFloor})); // top to bottom: the player starts higher

    // Two columns wide and taller than the strip, so it takes in all six objects. The lists below
    // may therefore differ only by the layers they read; the float floor and the trap belong in
    // none of them.
    const float l = 100, t = -180, r = 101, b = -220;
    EXPECT_EQ(Util::GetHitRangeObjectList_Object(l, t, r, b, -1), (V{box}));
    EXPECT_EQ(Util::GetHitRangeObjectList_FixObject(l, t, r, b, -1), (V{block, box}));
    EXPECT_EQ(Util::GetHitRangeObjectList_ObjectBObj(l, t, r, b, -1), (V{box, lever}));
    EXPECT_EQ(Util::GetHitRangeObjectList_FixObjectBObj(l, t, r, b, -1), (V{block, box, lever}));
    EXPECT_EQ(Util::GetHitRangeObjectList_FixObjectPlayer(l, t, r, b, -1), (V{block, box, player}));
}

TEST(UtilQuery, GroundBelowAndRoomAboveABoxOnABlock) {
    HandStage stage;
    auto* block = stage.AddBlock(16, -80);
    auto* box = stage.AddBox(16, -48);
    // The strip below the box is row 334 (y = -64), the block's top row.
    EXPECT_TRUE(Util::CheckHitMBdir_FixObjectBFloorPlayer(box, 0, box->ID));
    EXPECT_FALSE(Util::CheckHitMBdir_FixObjectPlayer(box, 2, -1));
    // An object's own ID is looked through; -1 ignores nothing.
    EXPECT_FALSE(Util::CheckHitMB_Fix(block, block->ID));
    EXPECT_TRUE(Util::CheckHitMB_Fix(block, -1));
    // Looking through an ID looks through only that one.
    EXPECT_TRUE(Util::CheckHitMBdir_FixObjectBFloorPlayer(box, 0, box->ID + 1));
    // The block is all there is in the row below the box, so leaving out its ID empties the strip.
    EXPECT_FALSE(Util::CheckHitMBdir_FixObjectBFloorPlayer(box, 0, block->ID));
}

TEST(UtilQuery, StripListsOnlyWhatTouchesInOrderOfDiscovery) {
    HandStage stage;
    auto* player = stage.AddPlayer(CellX(1), CellY(5));
    // Two boxes in a row directly right of the player (its right edge is x + 7).
    auto* near = stage.AddBox(player->X() + 7 + 16, CellY(5));
    stage.AddBox(player->X() + 7 + 48, CellY(5));
    // The strip is one column wide, at x + 7. The second box has its left edge at x + 55 - 16 = x
    // + 39, beyond the reach of the strip.
    EXPECT_EQ(Util::GetHitMBdirObjectList_ObjectPlayer(player, 1, -1), (std::vector<ManagerBase*>{near}));

    // Two half boxes stacked in a strip, the lower one made first: the upper one is met first.
    auto* probe = stage.AddBullet(CellX(10), CellY(8));
    auto* lower = stage.AddBox(CellX(10) + 24, CellY(8) - 8, SUB_TYPE::BOX_HALF);
    auto* upper = stage.AddBox(CellX(10) + 24, CellY(8) + 8, SUB_TYPE::BOX_HALF);
    // The upper box was made last but is listed first, so the order comes from the scan from top
    // to bottom and not from the order of creation.
    EXPECT_EQ(Util::GetHitMBdirObjectList_ObjectPlayer(probe, 1, -1),
              (std::vector<ManagerBase*>{upper, lower}));
    // Left to right for a horizontal strip.
    auto* right = stage.AddBox(CellX(14) + 8, CellY(10), SUB_TYPE::BOX_HALF);
    auto* left = stage.AddBox(CellX(14) - 8, CellY(10), SUB_TYPE::BOX_HALF);
    // Its top edge is at CellY(10) - 24 + 16 = CellY(10) - 8, where the half boxes have their
    // bottom edge, so the strip above it runs through both of them.
    auto* base = stage.AddBullet(CellX(14), CellY(10) - 24);
    EXPECT_EQ(Util::GetHitMBdirObjectList_ObjectPlayer(base, 2, -1),
              (std::vector<ManagerBase*>{left, right}));
}

TEST(UtilQuery, IDListsAreDistinctAndOrderedByCellThenLayer) {
    HandStage stage;
    auto* box = stage.AddBox(CellX(3), CellY(3));
    // A box covering many cells is listed once; its own ID can be looked through.
    EXPECT_EQ(Util::GetHitRangeIDList_Object(0, 0, 300, -300, -1), (std::vector<int>{box->ID}));
    EXPECT_TRUE(Util::GetHitRangeIDList_Object(0, 0, 300, -300, box->ID).empty());
    // Within one cell the layers come in the order Fix, Object, ..., Player.
    Util::UpdateMapPassRange_Player(500, -10, 500, -10, 9999);
    // The layers are written in a different order from the one expected back, so the result cannot
    // simply mirror the order of writing.
    Util::UpdateMapPassRange_Object(500, -10, 500, -10, 301);
    Util::UpdateMapPassRange_Fix(500, -10, 500, -10, 7);
    Util::UpdateMapPassRange_BFloor(500, -10, 500, -10, 700);
    EXPECT_EQ(Util::GetHitRangeIDList_FixObjectBFloorPlayer(500, -10, 500, -10, -1),
              (std::vector<int>{7, 301, 700, 9999}));
    // Cells come before layers: a later cell's Fix ID follows an earlier cell's Object ID.
    Util::UpdateMapPassRange_Object(499, -10, 499, -10, 302);
    // Pixel 499 has no Fix mark and gives 302; pixel 500 then gives 7 from Fix and 301 from
    // Object. The result is not sorted by ID, so callers must not rely on ascending order.
    EXPECT_EQ(Util::GetHitRangeIDList_FixObject(499, -10, 500, -10, -1), (std::vector<int>{302, 7, 301}));
    // Outside the layers: empty, and a point outside or on an empty cell gives 0.
    EXPECT_TRUE(Util::GetHitRangeIDList_FixObject(-2000, 0, -1000, -10, -1).empty());
    EXPECT_EQ(Util::GetHitPointID_Object(5000, 0), 0);
    // An empty cell gives the same 0 as a point outside, so a caller cannot tell the two apart by
    // the result.
    EXPECT_EQ(Util::GetHitPointID_Object(600, -300), 0);
}

TEST(UtilQuery, FourCornersLookOnlyAtTheCorners) {
    HandStage stage;
    stage.AddBlock(CellX(5), CellY(5));
    // A rectangle around the block with all four corners in empty cells.
    const float l = CellX(5) - 40, t = CellY(5) + 40, r = CellX(5) + 40, b = CellY(5) - 40;
    // The block reaches 16 pixels from its centre and the corners lie 40 away, so the block sits
    // wholly between them. The corner test misses it, while the full range test on the next line
    // finds it.
    EXPECT_FALSE(Util::CheckHitRangeFourCorners_Fix(l, t, r, b, -1));
    EXPECT_TRUE(Util::CheckHitRange_Fix(l, t, r, b, -1));
    // Each corner on its own is looked at.
    const float corners[4][2] = {{l, t}, {r, t}, {l, b}, {r, b}};
    for (const auto& c : corners) {
        Util::UpdateMapPassRange_Fix(c[0], c[1], c[0], c[1], 3);
        EXPECT_TRUE(Util::CheckHitRangeFourCorners_Fix(l, t, r, b, -1)) << c[0] << ", " << c[1];
        // Clears the corner before the next one is marked; otherwise a mark left at the first
        // corner would make the other three checks pass on their own.
        Util::UpdateMapPassRange_Fix(c[0], c[1], c[0], c[1], 0);
    }
}

TEST(UtilQuery, IDsNameTheObjectsOfTheirTables) {
    HandStage stage;
    // Fills IDs 1 to 298 so that the next block gets 299, directly below the first box ID, 300.
    // This tests the lookup right at the border between two tables.
    for (int i = 0; i < 298; ++i) {
        stage.AddBlock(CellX(i % 20), CellY(i / 20));
    }
    auto* lastBlock = stage.AddBlock(0, 0);
    auto* box = stage.AddBox(CellX(1), CellY(1));
    auto* goal = stage.AddGoalDoor(CellX(2), CellY(2));
    auto* player = stage.AddPlayer(CellX(3), CellY(3));
    auto* conveyor = stage.AddConveyor(CellX(4), CellY(4));
    auto* lift = stage.AddLift(CellX(5), CellY(5));
    // The cases below use literal IDs, so the test stops here if the numbering is not the one they
    // assume.
    ASSERT_EQ(lastBlock->ID, 299);
    using V = std::vector<ManagerBase*>;
    // 301 and 1501 are one past the only box and conveyor and give an empty list. The goal door
    // answers to 9800 as well as 9899, so several IDs can name one object. The IDs 1600, 5000 and
    // -1 name nothing.
    struct {
        int id;
        V objects;
    } const cases[] = {
        {299, {lastBlock}}, {300, {box}},   {301, {}},        {800, {lift}}, {1500, {conveyor}}, {1501, {}},
        {9800, {goal}},     {9899, {goal}}, {9999, {player}}, {1600, {}},    {5000, {}},         {-1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::GetObjectListForIDlist({c.id}), c.objects) << c.id;
    }
    // The objects come back in the order of the IDs asked for. The unknown 1600 is dropped without
    // a null entry, so the result can be shorter than the input and positions need not match.
    EXPECT_EQ(Util::GetObjectListForIDlist({9999, 1600, 300}), (V{player, box}));
}

} // namespace
