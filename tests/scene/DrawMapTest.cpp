// The stage builder against the layout table: every layout's objects, in reading order, with
// their kind, slot, ID, place, shape and facing, and the capacity edge cases.

#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

// Works out from a cell-code table what the stage builder should have made and compares it with
// what GameManager holds. MadeBy turns one code into shapes, Expected walks the 12 by 20 cells of
// a layout and gives the shapes slots and IDs, and Built flattens the manager lists. Both results
// are vectors of Record, a plain snapshot compared field by field, and their order must agree
// because the layout test pairs them by position. Further tests use small hand-made layouts for
// full tables, codes that build nothing, and the pixels an object writes into its collision layer.
struct Record {
    TYPE type;
    int ID;
    int index;
    float x, y;
    SUB_TYPE subType;
    POSITION_TYPE positionType;
    float up, down, left, right;
    float weight;
    bool falls;
    float dir;
    bool turn;
    MOVE_STATE moveState;

    // Ties every field by reference, so the tuple must not outlive its Record. Equality goes
    // through this list: a field added to Record is ignored by the comparison until it is added
    // here too. Floats are compared exactly, which works because positions and extents are whole
    // pixels.
    auto Key() const {
        return std::tie(type, ID, index, x, y, subType, positionType, up, down, left, right, weight, falls,
                        dir, turn, moveState);
    }
    friend bool operator==(const Record& a, const Record& b) { return a.Key() == b.Key(); }
    friend std::ostream& operator<<(std::ostream& os, const Record& r) {
        return os << "{type " << static_cast<int>(r.type) << " id " << r.ID << " index " << r.index << " at ("
                  << r.x << ", " << r.y << ") sub " << static_cast<int>(r.subType) << " pos "
                  << static_cast<int>(r.positionType) << " hit " << r.up << "/" << r.down << "/" << r.left
                  << "/" << r.right << " w " << r.weight << (r.falls ? " falls" : "") << " dir " << r.dir
                  << (r.turn ? " turned" : "") << " move " << static_cast<int>(r.moveState) << "}";
    }
};

// The values fill Record by position, so this order has to follow the field order there. Gravity
// is reduced to a yes or no: a change in its strength does not fail these tests, only an object
// starting or ceasing to fall.
Record Of(const ManagerBase* mb) {
    return {mb->type,           mb->ID,           mb->index,        mb->X(),           mb->Y(),
            mb->subType,        mb->positionType, mb->HITSPACE_UP,  mb->HITSPACE_DOWN, mb->HITSPACE_LEFT,
            mb->HITSPACE_RIGHT, mb->weight,       mb->gravity != 0, mb->dir,           mb->turn,
            mb->moveState};
}

template <class T> void Append(std::vector<Record>& out, const std::vector<T*>& list) {
    for (const T* mb : list) {
        out.push_back(Of(mb));
    }
}

// Lists come out in the order of the rows of KINDS, then the door, then the player, which is the
// order Expected produces. Moving one line here without its row there makes the layout test
// compare unrelated objects.
std::vector<Record> Built(const GameManager& gm) {
    std::vector<Record> out;
    Append(out, gm.blockManagerList);
    Append(out, gm.boxManagerList);
    Append(out, gm.trapManagerList);
    Append(out, gm.cannonManagerList);
    Append(out, gm.floatFloorManagerList);
    Append(out, gm.liftManagerList);
    Append(out, gm.jumpRampManagerList);
    Append(out, gm.leverManagerList);
    Append(out, gm.leverFloorManagerList);
    Append(out, gm.switchOnGroundManagerList);
    Append(out, gm.switchUpperPartsManagerList);
    Append(out, gm.deviceDoorManagerList);
    Append(out, gm.conveyorManagerList);
    if (gm.goalDoorManager != nullptr) {
        out.push_back(Of(gm.goalDoorManager));
    }
    if (gm.playerManager != nullptr) {
        out.push_back(Of(gm.playerManager));
    }
    return out;
}

// What one cell code makes, written out here from the builder's tables independently of the code.
struct Made {
    TYPE type;
    SUB_TYPE subType = SUB_TYPE::NONE;
    POSITION_TYPE positionType = POSITION_TYPE::NONE;
    // Distances from the object's centre to its four edges. A negative one puts that edge on the
    // other side of the centre: up = -5 with down = 16 is a strip 11 pixels high along the bottom
    // of its cell.
    float up = 16, down = 16, left = 16, right = 16;
    float dx = 0, dy = 0;
    float weight = 10;
    bool falls = false;
    float dir = 1;
    bool turn = false;
    MOVE_STATE moveState = MOVE_STATE::NONE;
};

// One code can make several objects, and their order in the list is the order in which they take
// slots. An unlisted code, such as 0 or the corner mark 9001, gives an empty list, so Expected
// needs no check for empty cells.
std::vector<Made> MadeBy(int code) {
    using S = SUB_TYPE;
    using P = POSITION_TYPE;
    auto block = [](S s, float u, float d, float l, float r, float dx = 0) {
        Made m{TYPE::BLOCK, s};
        m.up = u, m.down = d, m.left = l, m.right = r, m.dx = dx, m.weight = 999;
        return m;
    };
    auto box = [](S s, float h, float dx = 0) {
        Made m{TYPE::BOX, s};
        m.up = m.down = m.left = m.right = h;
        m.dx = dx, m.falls = true;
        return m;
    };
    // The needles of codes 500 to 503 are 4 pixels deep and grow from one cell edge: up = -12 with
    // down = 16 covers only the lowest 4 rows. The position type names that edge.
    auto trap = [](P p, float u, float d, float l, float r) {
        Made m{TYPE::TRAP, S::TRAP_NEEDLE, p, u, d, l, r};
        m.falls = true;
        return m;
    };
    auto cannon = [](P p, float u, float d, float l, float r) {
        Made m{TYPE::SHOT, S::SHOT_CANNON, p, u, d, l, r};
        m.falls = true;
        return m;
    };
    auto floor = [](S s, float u, float d, float dy = 0) {
        Made m{TYPE::FLOAT_FLOOR, s};
        m.up = u, m.down = d, m.dy = dy, m.weight = 0;
        return m;
    };
    enum Start { RIGHT, UP, DOWN };
    auto lift = [](S s, Start start) {
        Made m{TYPE::LIFT, s};
        m.up = 6, m.down = 5;
        // The half-width goes 16, 32, 48, so a double lift covers 64 pixels and reaches 16 beyond
        // its cell on each side.
        m.left = m.right = s == S::LIFT_SINGLE ? 16.0f : s == S::LIFT_DOUBLE ? 32.0f : 48.0f;
        m.weight = 999;
        m.moveState = start == RIGHT ? MOVE_STATE::RIGHT : start == UP ? MOVE_STATE::UP : MOVE_STATE::DOWN;
        // A lift's dir is not just 1 or -1 as for the player: right is 1, up is 2 and down is 0,
        // and only a lift that starts downwards is marked as turned.
        m.dir = start == RIGHT ? 1.0f : start == UP ? 2.0f : 0.0f;
        m.turn = start == DOWN;
        return m;
    };
    auto plain = [](TYPE t, float u = 16, float d = 16, float l = 16, float r = 16) {
        Made m{t};
        m.up = u, m.down = d, m.left = l, m.right = r;
        return m;
    };
    // The centre is not the middle of the body: it reaches 11 up but 16 down, so a player placed
    // at a cell's centre already has its feet on the cell's lower edge.
    auto player = [](bool facesLeft) {
        Made m{TYPE::PLAYER};
        m.up = 11, m.down = 16, m.left = 7, m.right = 7, m.weight = 5, m.falls = true;
        m.dir = facesLeft ? -1.0f : 1.0f;
        m.turn = facesLeft;
        return m;
    };
    switch (code) {
    case 1:
        return {block(S::BLOCK_BRICK, 16, 16, 16, 16)};
    case 2:
        return {block(S::BLOCK_BRICK_MIDDLE_BOTTOM, 6, 16, 16, 16)};
    case 3:
        return {block(S::BLOCK_BRICK_BOTTOM, -5, 16, 16, 16)};
    case 4:
        return {block(S::BLOCK_BRICK_TOP, 16, -5, 16, 16)};
    case 5:
        return {block(S::BLOCK_BRICK_TOP_MIDDLE, 16, 4, 16, 16)};
    case 6:
        return {block(S::BLOCK_BRICK_TOP_LEFT_HALF, 16, 0, 16, 0)};
    case 7:
        return {block(S::BLOCK_BRICK_TOP_RIGHT_HALF, 16, 0, 0, 16)};
    case 8:
        return {block(S::BLOCK_BRICK_BOTTOM_LEFT_HALF, 0, 16, 16, 0)};
    case 9:
        return {block(S::BLOCK_BRICK_BOTTOM_RIGHT_HALF, 0, 16, 0, 16)};
    case 10:
        return {block(S::BLOCK_BRICK_MIDDLE, 6, 5, 16, 16)};
    case 11:
        return {block(S::BLOCK_BRICK_LEFT_HALF, 16, 16, 16, 0)};
    case 12:
        return {block(S::BLOCK_BRICK_RIGHT_HALF, 16, 16, 0, 16)};
    case 13:
        return {block(S::BLOCK_BRICK_CENTER, 6, 6, 7, 7)};
    case 14:
        return {block(S::BLOCK_SWITCH_IN_GROUND, 16, 16, 16, 16)};
    case 15:
        return {block(S::BLOCK_DEVICE_DOOR_BASE, 16, 16, 16, 16)};
    case 16:
        return {block(S::BLOCK_BRICK_TOP_SHORT, 16, -5, 16, 11)};
    case 17:
        return {block(S::BLOCK_BRICK_TOP_LEFT_HALF_SHORT, 16, -5, 16, 0)};
    case 18:
        return {block(S::BLOCK_BRICK_BOTTOM_LEFT_HALF_SHORT, -10, 16, 16, 0)};
    case 19:
        return {block(S::BLOCK_BRICK_MIDDLE_BOTTOM, 11, 16, 16, 16)};
    case 30:
        return {block(S::BLOCK_BRICK_CENTER, 6, 6, 7, 7, 1)};
    case 31:
        return {block(S::BLOCK_BRICK_CENTER, 6, 6, 7, 7, -3)};
    case 300:
        return {box(S::BOX_WOOD, 16)};
    case 301:
        return {box(S::BOX_IRON, 16)};
    case 302:
        return {box(S::BOX_HALF, 8)};
    case 303:
        // The first half box covers pixels 8 to 23 of the cell and the second 24 to 39, so the
        // pair touches without overlapping and sticks out 8 pixels into the next cell.
        return {box(S::BOX_HALF, 8), box(S::BOX_HALF, 8, 16)};
    case 500:
        return {trap(P::BOTTOM, -12, 16, 14, 14)};
    case 501:
        return {trap(P::TOP, 16, -12, 14, 14)};
    case 502:
        return {trap(P::RIGHT, 14, 14, -12, 16)};
    case 503:
        return {trap(P::LEFT, 14, 14, 16, -12)};
    case 504:
        // The needles' lower edge and the brick's top edge are both 6 pixels above the centre, so
        // 4 pixels of needle stand right on the brick.
        return {trap(P::MIDDLE_BOTTOM, 10, -6, 14, 14), block(S::BLOCK_BRICK_MIDDLE_BOTTOM, 6, 16, 16, 16)};
    case 600:
        return {cannon(P::BOTTOM, 3, 16, 10, 10)};
    case 601:
        return {cannon(P::TOP, 16, 3, 10, 10)};
    case 602:
        return {cannon(P::RIGHT, 10, 10, 3, 16)};
    case 603:
        return {cannon(P::LEFT, 10, 10, 16, 3)};
    case 700:
        return {floor(S::FLOAT_FLOOR_SINGLE_TOP, 16, -15)};
    case 701:
        return {floor(S::FLOAT_FLOOR_LEFT_TOP, 16, -15)};
    case 702:
        return {floor(S::FLOAT_FLOOR_CENTER_TOP, 16, -15)};
    case 703:
        return {floor(S::FLOAT_FLOOR_RIGHT_TOP, 16, -15)};
    case 704:
        return {floor(S::FLOAT_FLOOR_SINGLE_MIDDLE, 6, -5)};
    case 705:
        return {floor(S::FLOAT_FLOOR_LEFT_MIDDLE, 6, -5)};
    case 706:
        return {floor(S::FLOAT_FLOOR_CENTER_MIDDLE, 6, -5)};
    case 707:
        return {floor(S::FLOAT_FLOOR_RIGHT_MIDDLE, 6, -5)};
    case 708:
        return {floor(S::FLOAT_FLOOR_SINGLE_BOTTOM, -5, 6)};
    case 709:
        return {floor(S::FLOAT_FLOOR_LEFT_BOTTOM, -5, 6)};
    case 710:
        return {floor(S::FLOAT_FLOOR_CENTER_BOTTOM, -5, 6)};
    case 711:
        return {floor(S::FLOAT_FLOOR_RIGHT_BOTTOM, -5, 6)};
    case 712:
        // The same one-pixel plate as 704, raised by 5: it lies 10 to 11 pixels above the cell's
        // centre instead of 5 to 6.
        return {floor(S::FLOAT_FLOOR_SINGLE_MIDDLE, 6, -5, 5)};
    case 800:
        return {lift(S::LIFT_SINGLE, RIGHT)};
    case 801:
        return {lift(S::LIFT_DOUBLE, RIGHT)};
    case 802:
        return {lift(S::LIFT_TRIPLE, RIGHT)};
    case 803:
        return {lift(S::LIFT_SINGLE, UP)};
    case 804:
        return {lift(S::LIFT_DOUBLE, UP)};
    case 805:
        return {lift(S::LIFT_TRIPLE, UP)};
    case 806:
        return {lift(S::LIFT_SINGLE, DOWN)};
    case 807:
        return {lift(S::LIFT_TRIPLE, RIGHT)};
    case 808:
    case 809:
    case 811:
        return {lift(S::LIFT_SINGLE, RIGHT)};
    case 810:
        return {lift(S::LIFT_TRIPLE, RIGHT)};
    case 812:
        return {lift(S::LIFT_SINGLE, UP)};
    case 813:
        return {lift(S::LIFT_DOUBLE, DOWN)};
    case 900: {
        Made m = plain(TYPE::JUMP_RAMP);
        m.falls = true;
        return {m};
    }
    case 1000:
        return {plain(TYPE::LEVER, 11, 16, 16, 16)};
    case 1100:
        return {plain(TYPE::LEVER_FLOOR)};
    case 1200: {
        Made m = plain(TYPE::SWITCH_ON_GROUND, -7, 16, 12, 12);
        m.falls = true;
        return {m};
    }
    case 1300:
        return {plain(TYPE::SWITCH_UPPER_PARTS, -11, 16, 6, 6)};
    case 1400:
        return {plain(TYPE::DEVICE_DOOR)};
    case 1500:
    case 1501: {
        Made m = plain(TYPE::CONVEYOR);
        m.falls = true;
        m.dir = code == 1500 ? 1.0f : -1.0f;
        m.turn = code == 1501;
        m.moveState = code == 1500 ? MOVE_STATE::RIGHT : MOVE_STATE::LEFT;
        return {m};
    }
    case 9800:
    case 9801:
        return {plain(TYPE::GOAL_DOOR, 0, 16, 3, 3)};
    case 9999:
        return {player(false)};
    case 9998:
        return {player(true)};
    default:
        return {};
    }
}

// An object's ID is base plus slot, with slots running from 0 to capacity - 1. Each range stops
// short of the next base (blocks 1 to 299, boxes 300 to 499), so an ID alone tells its kind.
// Blocks start at 1 because 0 in a collision layer is an empty pixel.
struct KindSlots {
    TYPE type;
    int base;
    int capacity;
};
constexpr KindSlots KINDS[] = {
    {TYPE::BLOCK, 1, 299},
    {TYPE::BOX, 300, 200},
    {TYPE::TRAP, 500, 100},
    {TYPE::SHOT, 600, 100},
    {TYPE::FLOAT_FLOOR, 700, 100},
    {TYPE::LIFT, 800, 100},
    {TYPE::JUMP_RAMP, 900, 100},
    {TYPE::LEVER, 1000, 100},
    {TYPE::LEVER_FLOOR, 1100, 100},
    {TYPE::SWITCH_ON_GROUND, 1200, 100},
    {TYPE::SWITCH_UPPER_PARTS, 1300, 100},
    {TYPE::DEVICE_DOOR, 1400, 100},
    {TYPE::CONVEYOR, 1500, 100},
};

// The objects a layout should build, grouped by kind in the order Built() lists them.
std::vector<Record> Expected(const StageLayout& layout) {
    std::vector<std::vector<Record>> byKind(std::size(KINDS));
    std::vector<Record> goal, player;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 20; ++column) {
            const int code = layout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // Cells are 32 pixels wide and y grows upwards, so lower rows have more negative y.
            // Row 6, column 4 has its centre at (144, -208).
            const float cx = 32.0f * column + 16, cy = -(32.0f * row + 16);
            for (const Made& m : MadeBy(code)) {
                Record r{m.type,         0,     0,      cx + m.dx,  cy + m.dy, m.subType,
                         m.positionType, m.up,  m.down, m.left,     m.right,   m.weight,
                         m.falls,        m.dir, m.turn, m.moveState};
                if (m.type == TYPE::GOAL_DOOR || m.type == TYPE::PLAYER) {
                    // Door and player have no slot table and take fixed IDs: code 9801 still gives
                    // a door with ID 9800, and the left-facing player of code 9998 still has ID
                    // 9999. Only the last one met is kept.
                    r.ID = m.type == TYPE::GOAL_DOOR ? 9800 : 9999;
                    (m.type == TYPE::GOAL_DOOR ? goal : player).assign(1, r);
                    continue;
                }
                for (std::size_t k = 0; k < std::size(KINDS); ++k) {
                    // A full kind drops the object and the others carry on. Each piece of a cell
                    // is tested on its own here; that a brick is not built without its needles is
                    // checked in NeedleOnBrickNeedsBothATrapAndABlockSlot.
                    if (KINDS[k].type == m.type && static_cast<int>(byKind[k].size()) < KINDS[k].capacity) {
                        r.index = static_cast<int>(byKind[k].size());
                        r.ID = KINDS[k].base + r.index;
                        byKind[k].push_back(r);
                    }
                }
            }
        }
    }
    std::vector<Record> out;
    for (const auto& kind : byKind) {
        out.insert(out.end(), kind.begin(), kind.end());
    }
    out.insert(out.end(), goal.begin(), goal.end());
    out.insert(out.end(), player.begin(), player.end());
    return out;
}

// Returns null for a kind that is written to no layer, as lever floors are, and the caller must
// skip it.
const CollisionLayer* LayerOf(const GameManager& gm, TYPE type) {
    switch (type) {
    case TYPE::BLOCK:
    case TYPE::SHOT:
    case TYPE::LIFT:
    case TYPE::DEVICE_DOOR:
        return &gm.mapPassFix;
    case TYPE::BOX:
    case TYPE::JUMP_RAMP:
    case TYPE::SWITCH_ON_GROUND:
    case TYPE::CONVEYOR:
        return &gm.mapPassObject;
    case TYPE::TRAP:
        return &gm.mapPassTrap;
    case TYPE::FLOAT_FLOOR:
        return &gm.mapPassBFloor;
    case TYPE::LEVER:
    case TYPE::SWITCH_UPPER_PARTS:
    case TYPE::GOAL_DOOR:
        return &gm.mapPassBObj;
    case TYPE::PLAYER:
        return &gm.mapPassPlayer;
    default:
        return nullptr;
    }
}

class EveryLayout : public testing::TestWithParam<int> {};

TEST_P(EveryLayout, BuildsEachCellIntoItsKindSlotIdPlaceAndShape) {
    const int stage = GetParam();
    test::StageFixture f(stage);
    const GameManager& gm = f.gm();
    const std::vector<Record> built = Built(gm);
    const std::vector<Record> expected = Expected(stageMap[static_cast<std::size_t>(stage)]);
    // A fatal check, because the loop below indexes both vectors with the same i and would run
    // past the shorter one.
    ASSERT_EQ(built.size(), expected.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i], expected[i]) << "object " << i << " of layout " << stage;
    }
    // Each object's ID sits at the top-left pixel of its footprint in its own layer.
    for (const Record& r : built) {
        const CollisionLayer* layer = LayerOf(gm, r.type);
        if (layer == nullptr) {
            continue;
        }
        // Layer columns start at x = -320 and rows at y = 270, counted downwards, so the y edge is
        // subtracted. The player of layout 1 has its centre at (144, -208): left edge 137 gives
        // column 457, top edge -197 gives row 467.
        const int column = static_cast<int>(std::floor(r.x - r.left)) + 320;
        const int row = 270 - static_cast<int>(std::ceil(r.y + r.up));
        EXPECT_EQ((*layer)(row, column), r.ID) << "layout " << stage << " object " << r.ID;
    }
    EXPECT_EQ(gm.stageMap, nullptr) << "the builder lets go of the layout table";
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout, testing::Range(0, 22));

// Checks the table itself without building a stage. One goal and one player per layout matter
// because Expected keeps only the last of each.
TEST(StageMap, EveryLayoutHasItsCornerMarkOnePlayerAndOneGoalButTheTestFloor) {
    for (int n = 0; n < 22; ++n) {
        const StageLayout& layout = stageMap[static_cast<std::size_t>(n)];
        EXPECT_EQ(layout[0][0], 9001) << "layout " << n;
        int players = 0, goals = 0, facingLeft = 0;
        for (const auto& row : layout) {
            for (int code : row) {
                players += code == 9999 || code == 9998;
                facingLeft += code == 9998;
                goals += code == 9800 || code == 9801;
            }
        }
        EXPECT_EQ(players, 1) << "layout " << n;
        EXPECT_EQ(goals, n == 0 ? 0 : 1) << "layout " << n;
        const bool left = n == 4 || n == 5 || n == 7 || n == 13 || n == 14 || n == 16 || n == 18;
        EXPECT_EQ(facingLeft, left ? 1 : 0) << "layout " << n;
    }
}

// Spells out one layout in literal numbers, so a mistake shared by MadeBy and the builder still
// shows up. The iron box comes last in reading order and therefore gets 303.
TEST(DrawMap, LayoutOneGivesItsBlocksBoxesDoorAndPlayer) {
    test::StageFixture f(1);
    const GameManager& gm = f.gm();
    ASSERT_EQ(gm.blockNum, 27);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(gm.blockManagerList[static_cast<std::size_t>(i)]->ID, i + 1);
    }
    ASSERT_EQ(gm.boxNum, 4);
    EXPECT_EQ(gm.boxManagerList.front()->ID, 300);
    EXPECT_EQ(gm.boxManagerList.back()->ID, 303);
    EXPECT_EQ(gm.boxManagerList.back()->subType, SUB_TYPE::BOX_IRON);
    ASSERT_NE(gm.goalDoorManager, nullptr);
    EXPECT_EQ(gm.goalDoorManager->ID, 9800);
    ASSERT_NE(gm.playerManager, nullptr);
    EXPECT_EQ(gm.playerManager->ID, 9999);
    EXPECT_EQ(gm.playerManager->X(), 4 * 32 + 16);
    EXPECT_EQ(gm.playerManager->Y(), -(6 * 32 + 16));
}

// The codes lie in gaps and just past known ones: 20 to 29 between block codes 19 and 30, 304
// after the last box code, 9802 after the last door code. An empty result also means that no door
// and no player were made.
TEST(DrawMap, CodesOutsideTheTableBuildNothing) {
    StageLayout layout = test::EmptyLayout();
    test::Put(layout, 0, 0, 9001);
    for (int c = 0; c < 10; ++c) {
        test::Put(layout, 2, c, 20 + c); // 20 to 29
    }
    test::Put(layout, 3, 0, -1);
    test::Put(layout, 3, 1, 304);
    test::Put(layout, 3, 2, 9802);
    test::StageFixture f(layout);
    EXPECT_TRUE(Built(f.gm()).empty());
}

TEST(DrawMap, BlockTableStopsAt299) {
    StageLayout all = test::EmptyLayout();
    for (int r = 0; r < 12; ++r) {
        test::Fill(all, r, 0, 19, 1);
    }
    test::StageFixture f(all); // 240 blocks
    GameManager& gm = f.gm();
    ASSERT_EQ(gm.blockNum, 240);
    // DrawMap adds to what is already there instead of clearing it, which lets the test go past
    // the 240 cells of one layout. The 181 cells left after the table fills build nothing.
    gm.DrawMap(all); // 240 more cells: only 59 fit
    EXPECT_EQ(gm.blockNum, 299);
    EXPECT_EQ(gm.blockManagerList.size(), 299u);
    EXPECT_EQ(gm.blockManagerList.back()->ID, 299);
    // The 299th block is the 59th cell of the second pass: row 2, column 18.
    EXPECT_EQ(gm.blockManagerList.back()->X(), 18 * 32 + 16);
    EXPECT_EQ(gm.blockManagerList.back()->Y(), -(2 * 32 + 16));
}

TEST(DrawMap, HalfBoxPairWithOneSlotLeftMakesOnlyTheFirst) {
    StageLayout layout = test::EmptyLayout();
    int cells = 0;
    // Both loops test the count, since the stop falls inside a row: 99 cells are rows 0 to 3 and
    // the first 19 cells of row 4.
    for (int r = 0; r < 12 && cells < 99; ++r) {
        for (int c = 0; c < 20 && cells < 99; ++c, ++cells) {
            test::Put(layout, r, c, 303); // 99 pairs: 198 boxes
        }
    }
    test::Put(layout, 11, 0, 300); // the 199th box
    test::Put(layout, 11, 1, 303); // one slot left: only its first half
    test::Put(layout, 11, 2, 302); // table full
    test::StageFixture f(layout);
    const GameManager& gm = f.gm();
    ASSERT_EQ(gm.boxNum, 200);
    const BoxManager* last = gm.boxManagerList.back();
    EXPECT_EQ(last->ID, 499);
    EXPECT_EQ(last->subType, SUB_TYPE::BOX_HALF);
    // The first half sits at the cell's own centre, x = 48. Had the 302 in column 2 still been
    // built, the last box would be at x = 80.
    EXPECT_EQ(last->X(), 1 * 32 + 16);
    // A pair's halves take consecutive IDs, the second 16 pixels to the right.
    EXPECT_EQ(gm.boxManagerList[0]->ID + 1, gm.boxManagerList[1]->ID);
    EXPECT_EQ(gm.boxManagerList[1]->X() - gm.boxManagerList[0]->X(), 16);
}

// The shortage tried here is one of trap slots. The 504 stands in row 6, after the rows that fill
// the table, because cells are served in reading order.
TEST(DrawMap, NeedleOnBrickNeedsBothATrapAndABlockSlot) {
    StageLayout traps = test::EmptyLayout();
    for (int r = 0; r < 5; ++r) {
        test::Fill(traps, r, 0, 19, 500); // 100 traps: the table is full
    }
    test::Put(traps, 6, 5, 504);
    test::StageFixture f(traps);
    const GameManager& gm = f.gm();
    EXPECT_EQ(gm.trapNum, 100);
    EXPECT_EQ(gm.blockNum, 0) << "no brick without its needles";

    StageLayout one = test::EmptyLayout();
    test::Put(one, 6, 5, 504);
    test::StageFixture g(one);
    ASSERT_EQ(g.gm().trapNum, 1);
    ASSERT_EQ(g.gm().blockNum, 1);
    // Needles first, then the brick, in the same cell.
    EXPECT_EQ(g.gm().trapManagerList[0]->X(), g.gm().blockManagerList[0]->X());
    // The centre of row 6 is y = -208 and the needles reach 10 above it, giving layer row 468; the
    // left edge 176 - 14 = 162 gives column 482. The value is the first trap ID, not the cell code
    // 504.
    EXPECT_EQ(g.gm().mapPassTrap(270 - static_cast<int>(std::ceil(-208.0f + 10)), 5 * 32 + 2 + 320), 500);
}

TEST(DrawMap, LeverFloorsAreListedButInNoLayer) {
    StageLayout layout = test::EmptyLayout();
    test::Put(layout, 3, 4, 1100);
    test::Put(layout, 3, 5, 1100);
    test::StageFixture f(layout);
    const GameManager& gm = f.gm();
    ASSERT_EQ(gm.leverFloorNum, 2);
    EXPECT_EQ(gm.leverFloorManagerList[1]->ID, 1101);
    // Scans the 32 x 64 pixels of the two cells in each layer. ASSERT stops at the first pixel
    // that is set, where EXPECT could report thousands.
    for (const CollisionLayer* layer : {&gm.mapPassFix, &gm.mapPassObject, &gm.mapPassTrap, &gm.mapPassBObj,
                                        &gm.mapPassBFloor, &gm.mapPassPlayer}) {
        for (int row = 270 + 96; row < 270 + 128; ++row) {
            for (int column = 320 + 128; column < 320 + 192; ++column) {
                ASSERT_EQ((*layer)(row, column), 0);
            }
        }
    }
    EXPECT_EQ(gm.leverFloorManagerList[0]->sprite->sortingLayer, "BehindObject");
}

TEST(DrawMap, LiftsTakeTheirIdLimitsAndNeutralPlace) {
    StageLayout layout = test::EmptyLayout();
    // This lift only moves the next one to slot 1, so the test can tell an ID taken from the slot
    // (801) from one taken from the cell code (813).
    test::Put(layout, 2, 3, 800);
    test::Put(layout, 5, 10, 813);
    test::StageFixture f(layout);
    const GameManager& gm = f.gm();
    ASSERT_EQ(gm.liftNum, 2);
    const LiftManager* lift = gm.liftManagerList[1];
    EXPECT_EQ(lift->ID, 801);
    EXPECT_EQ(lift->neutralX, 10 * 32 + 16);
    EXPECT_EQ(lift->neutralY, -(5 * 32 + 16));
    EXPECT_EQ(std::tie(lift->limitLeft, lift->limitRight, lift->limitUp, lift->limitDown),
              std::make_tuple(100.0f, 100.0f, 0.0f, 56.0f));
    EXPECT_EQ(lift->pushPower, 999);
    // Written into the fixed layer over its 64 x 11 platform.
    EXPECT_EQ(gm.mapPassFix(270 + 5 * 32 + 16 - 6, 320 + 10 * 32 + 16 - 32), 801);
    EXPECT_EQ(gm.mapPassFix(270 + 5 * 32 + 16 + 4, 320 + 10 * 32 + 16 + 31), 801);
    EXPECT_EQ(gm.mapPassFix(270 + 5 * 32 + 16 + 5, 320 + 10 * 32 + 16), 0);
}

} // namespace
