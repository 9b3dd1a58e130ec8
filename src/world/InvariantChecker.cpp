/*
 * Compares a stage's object tables with the IDs marked in its six collision layers and words the
 * first disagreement it meets. A Checker lives for one call: Run validates the tables and lists,
 * registering each object's expected layer and cells under its ID, then compares those cells with
 * the layers, and last scans for marks that no object accounts for. Later phases rely on the
 * earlier ones having passed, so their order matters. They share the expected table and the
 * failure text, and the stage itself is not changed.
 */
#include "world/InvariantChecker.h"

#include "scene/GameManager.h"
#include "world/EnumNames.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

constexpr int LAYER_COUNT = 6;
// Must not reach LayerAt or LAYER_NAMES: the first would answer with the player layer, the second
// would be read before its start.
constexpr int NO_LAYER = -1;
// Highest ID with an entry in the expected table; a mark above it is reported as belonging to no
// registered object.
constexpr int MAX_ID = 9999;
constexpr int CHUNK = 32; // cells tested at once in the stray scan
// A name's position is its layer number, so the order has to match the cases of LayerAt and the
// numbers LayerOf returns.
const char* const LAYER_NAMES[LAYER_COUNT] = {"mapPassFix",  "mapPassObject", "mapPassTrap",
                                              "mapPassBObj", "mapPassBFloor", "mapPassPlayer"};

const CollisionLayer& LayerAt(const GameManager& gm, int layer) {
    switch (layer) {
    case 0:
        return gm.mapPassFix;
    case 1:
        return gm.mapPassObject;
    case 2:
        return gm.mapPassTrap;
    case 3:
        return gm.mapPassBObj;
    case 4:
        return gm.mapPassBFloor;
    // Meant for layer 5 but accepts any other number too, so callers have to stay within 0 to 5.
    default:
        return gm.mapPassPlayer;
    }
}

// The layer an object's marks belong in: by type, plus the two doors the builder writes itself.
int LayerOf(TYPE type) {
    switch (type) {
    case TYPE::BLOCK:
    case TYPE::SHOT:
    case TYPE::LIFT:
    case TYPE::LEVER_FLOOR:
    case TYPE::DEVICE_DOOR:
        return 0;
    case TYPE::BOX:
    case TYPE::CONVEYOR:
    case TYPE::JUMP_RAMP:
    case TYPE::SWITCH_ON_GROUND:
        return 1;
    case TYPE::TRAP:
        return 2;
    case TYPE::LEVER:
    case TYPE::SWITCH_UPPER_PARTS:
    case TYPE::GOAL_DOOR:
        return 3;
    case TYPE::FLOAT_FLOOR:
        return 4;
    case TYPE::PLAYER:
        return 5;
    default:
        return NO_LAYER;
    }
}

// Cell rectangle, both ends included; empty when first > last.
struct CellRect {
    // The defaults describe an empty rectangle, so assigning {} to a footprint means that no cell
    // is expected.
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return left > right || top > bottom; }
    bool Contains(int column, int row) const {
        return column >= left && column <= right && row >= top && row <= bottom;
    }
    // A rectangle wholly off the grid comes out empty: with right = -5, left is raised to 0 and so
    // lies past right.
    CellRect Clipped() const {
        CellRect r = *this;
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, 0);
        r.right = std::min(r.right, CollisionLayer::COLUMNS - 1);
        r.bottom = std::min(r.bottom, CollisionLayer::ROWS - 1);
        return r;
    }
    CellRect Widened(int margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
};

// Gives the bounding box, which can cover cells that lie in neither rectangle.
CellRect Union(const CellRect& a, const CellRect& b) {
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

int Column(float x) {
    const float c = std::floor(x);
    return c < -1e6f ? -1000000 : c > 1e6f ? 1000000 : static_cast<int>(c) + 320;
}
// Rows count downwards while y grows upwards, hence the subtraction and the swapped signs of the
// limits. y = 16 gives row 254; y = -14.5 rounds up to -14 and gives row 284.
int Row(float y) {
    const float c = std::ceil(y);
    return c < -1e6f ? 1000000 : c > 1e6f ? -1000000 : 270 - static_cast<int>(c);
}

// The cells of an object's footprint, by the same conversion as the writers.
CellRect FootprintOf(const ManagerBase& mb) {
    // Both ends are inclusive, so the right and lower sides are pulled in by one pixel. Hit spaces
    // of 16 at (0, 0) give columns 304 to 335 and rows 254 to 285, 32 of each. At x = 0.5 the
    // columns stay the same, because both edges are floored.
    return {Column(mb.X() - mb.HITSPACE_LEFT), Row(mb.Y() + mb.HITSPACE_UP),
            Column(mb.X() + mb.HITSPACE_RIGHT - 1), Row(mb.Y() - mb.HITSPACE_DOWN + 1)};
}

std::string Describe(const ManagerBase& mb) {
    std::ostringstream os;
    os << "ID " << mb.ID << " (" << ToString(mb.type) << " at " << mb.X() << ", " << mb.Y() << ")";
    return os.str();
}

std::string CellText(int layer, int column, int row, int found, int expected) {
    std::ostringstream os;
    os << LAYER_NAMES[layer] << " column " << column << " row " << row << " holds " << found << ", expected "
       << expected;
    return os.str();
}

// What a registered ID should have in the layers.
struct Expected {
    const ManagerBase* mb = nullptr;
    int layer = NO_LAYER;
    CellRect marks; // empty when the object should have no marks
};

class Checker {
public:
    // The extra entry lets an ID index the table directly. The vector is not resized afterwards,
    // so references into it stay valid.
    explicit Checker(const GameManager& stage) : gm(stage), expected(MAX_ID + 1) {}

    std::optional<std::string> Run() {
        CheckKind("blockManager", gm.blockManager, gm.blockManagerList, gm.blockNum, TYPE::BLOCK,
                  GameManager::BLOCK_ID_BASE);
        CheckKind("boxManager", gm.boxManager, gm.boxManagerList, gm.boxNum, TYPE::BOX,
                  GameManager::BOX_ID_BASE);
        CheckKind("trapManager", gm.trapManager, gm.trapManagerList, gm.trapNum, TYPE::TRAP,
                  GameManager::TRAP_ID_BASE);
        CheckKind("cannonManager", gm.cannonManager, gm.cannonManagerList, gm.cannonNum, TYPE::SHOT,
                  GameManager::CANNON_ID_BASE);
        CheckKind("bulletManager", gm.bulletManager, gm.bulletManagerList, gm.bulletNum, TYPE::ENEMY_ATTACK,
                  -1);
        CheckKind("floatFloorManager", gm.floatFloorManager, gm.floatFloorManagerList, gm.floatFloorNum,
                  TYPE::FLOAT_FLOOR, GameManager::FLOAT_FLOOR_ID_BASE);
        CheckKind("liftManager", gm.liftManager, gm.liftManagerList, gm.liftNum, TYPE::LIFT,
                  GameManager::LIFT_ID_BASE);
        CheckKind("jumpRampManager", gm.jumpRampManager, gm.jumpRampManagerList, gm.jumpRampNum,
                  TYPE::JUMP_RAMP, GameManager::JUMP_RAMP_ID_BASE);
        CheckKind("leverManager", gm.leverManager, gm.leverManagerList, gm.leverNum, TYPE::LEVER,
                  GameManager::LEVER_ID_BASE);
        CheckKind("leverFloorManager", gm.leverFloorManager, gm.leverFloorManagerList, gm.leverFloorNum,
                  TYPE::LEVER_FLOOR, GameManager::LEVER_FLOOR_ID_BASE);
        CheckKind("switchOnGroundManager", gm.switchOnGroundManager, gm.switchOnGroundManagerList,
                  gm.switchOnGroundNum, TYPE::SWITCH_ON_GROUND, GameManager::SWITCH_ON_GROUND_ID_BASE);
        CheckKind("switchUpperPartsManager", gm.switchUpperPartsManager, gm.switchUpperPartsManagerList,
                  gm.switchUpperPartsNum, TYPE::SWITCH_UPPER_PARTS, GameManager::SWITCH_UPPER_PARTS_ID_BASE);
        CheckKind("deviceDoorManager", gm.deviceDoorManager, gm.deviceDoorManagerList, gm.deviceDoorNum,
                  TYPE::DEVICE_DOOR, GameManager::DEVICE_DOOR_ID_BASE);
        CheckKind("conveyorManager", gm.conveyorManager, gm.conveyorManagerList, gm.conveyorNum,
                  TYPE::CONVEYOR, GameManager::CONVEYOR_ID_BASE);
        CheckSingle("goalDoorManager", gm.goalDoorManager, TYPE::GOAL_DOOR, GameManager::GOAL_DOOR_ID_BASE);
        CheckSingle("playerManager", gm.playerManager, TYPE::PLAYER, GameManager::PLAYER_ID_BASE);
        // Registration may be incomplete after a failure, and the scan would then report the marks
        // of correct objects as strays.
        if (failure) {
            return failure;
        }
        CheckFootprints();
        if (failure) {
            return failure;
        }
        // Has to follow CheckFootprints, which may empty the expected marks of a lever floor.
        ScanForStrays();
        return failure;
    }

private:
    void Fail(const std::string& text) {
        if (!failure) {
            failure = text;
        }
    }

    template <class Table, class List>
    void CheckKind(const char* name, const Table& table, const List& list, int count, TYPE type, int idBase) {
        if (failure) {
            return;
        }
        int filled = 0;
        for (std::size_t slot = 0; slot < table.size(); ++slot) {
            const ManagerBase* mb = table[slot];
            if (mb == nullptr) {
                continue;
            }
            ++filled;
            // Worded only when something is wrong: this runs after every frame.
            auto where = [&] {
                return std::string(name) + " slot " + std::to_string(slot) + " holds " + Describe(*mb) + ": ";
            };
            if (mb->index != static_cast<int>(slot)) {
                Fail(where() + "its index is " + std::to_string(mb->index));
                return;
            }
            if (mb->type != type) {
                Fail(where() + "its type should be " + ToString(type));
                return;
            }
            // Bullets carry no ID; every other kind is its base plus its slot.
            const int id = idBase < 0 ? -1 : idBase + static_cast<int>(slot);
            if (mb->ID != id) {
                Fail(where() + "its ID should be " + std::to_string(id));
                return;
            }
            // Counts by address instead of stopping at the first match, so a missing entry (0) and
            // a duplicate (2 or more) are both caught.
            int inList = 0;
            for (const ManagerBase* entry : list) {
                inList += entry == mb ? 1 : 0;
            }
            if (inList != 1) {
                Fail(where() + "it is in " + name + "List " + std::to_string(inList) + " times");
                return;
            }
            // Reached once index, type and ID have been verified, because Register files the
            // object under that ID.
            Register(*mb);
        }
        if (filled != count) {
            Fail(std::string(name) + ": count is " + std::to_string(count) + " but " +
                 std::to_string(filled) + " slots are filled");
            return;
        }
        // Catches surplus list entries, which the walk over the table cannot see.
        if (static_cast<int>(list.size()) != filled) {
            Fail(std::string(name) + "List holds " + std::to_string(list.size()) + " entries but " +
                 std::to_string(filled) + " slots are filled");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ManagerBase* mb = list[i];
            // The null and range tests come first, so a bad index is not used to read the table.
            const bool inTable = mb != nullptr && mb->index >= 0 &&
                                 mb->index < static_cast<int>(table.size()) &&
                                 table[static_cast<std::size_t>(mb->index)] == mb;
            if (!inTable) {
                Fail(
                    std::string(name) + "List entry " + std::to_string(i) +
                    (mb == nullptr ? std::string(" is empty") : " " + Describe(*mb) + " is not in its slot"));
                return;
            }
        }
    }

    void CheckSingle(const char* name, const ManagerBase* mb, TYPE type, int id) {
        // Null is accepted: a stage without a goal door or player passes, and nothing is
        // registered for it.
        if (failure || mb == nullptr) {
            return;
        }
        if (mb->type != type || mb->ID != id || mb->index != 0) {
            Fail(std::string(name) + " holds " + Describe(*mb) + " with index " + std::to_string(mb->index) +
                 "; it should be " + ToString(type) + " with ID " + std::to_string(id) + " and index 0");
            return;
        }
        Register(*mb);
    }

    void Register(const ManagerBase& mb) {
        const int layer = LayerOf(mb.type);
        // An object left out here has no entry, so a mark carrying its ID later counts as stray.
        if (layer == NO_LAYER || mb.ID < 1 || mb.ID > MAX_ID) {
            return;
        }
        Expected& e = expected[static_cast<std::size_t>(mb.ID)];
        // A non-null mb is what makes an entry registered; Belongs and Stray test it.
        e.mb = &mb;
        e.layer = layer;
        e.marks = FootprintOf(mb);
        // Marks taken away on purpose: a knocked-off cannon, the character after a miss.
        if ((mb.type == TYPE::SHOT && mb.state == STATE::CANNON_BREAK) ||
            (mb.type == TYPE::PLAYER && mb.state == STATE::PLAYER_MISS)) {
            e.marks = {};
        }
        registered.push_back(mb.ID);
    }

    void CheckFootprints() {
        for (const int id : registered) {
            Expected& e = expected[static_cast<std::size_t>(id)];
            const CellRect cells = e.marks.Clipped();
            if (cells.Empty()) {
                continue;
            }
            const CollisionLayer& layer = LayerAt(gm, e.layer);
            // A lever floor switches whole: either all of its footprint is marked or none of it.
            if (e.mb->type == TYPE::LEVER_FLOOR && layer(cells.top, cells.left) != id) {
                // The corner cell already differs, so one marked cell anywhere is enough to make
                // the comparison below fail at that corner. With none marked the floor counts as
                // switched off, and its expected marks are emptied.
                bool any = false;
                for (int row = cells.top; row <= cells.bottom && !any; ++row) {
                    for (int column = cells.left; column <= cells.right && !any; ++column) {
                        any = layer(row, column) == id;
                    }
                }
                if (!any) {
                    e.marks = {};
                    continue;
                }
            }
            // A cell holds one ID, so two objects of the same layer whose footprints overlap on
            // the grid fail here too: at least one of them lacks a cell.
            for (int row = cells.top; row <= cells.bottom; ++row) {
                for (int column = cells.left; column <= cells.right; ++column) {
                    const int found = layer(row, column);
                    if (found != id) {
                        Fail(Describe(*e.mb) + ": " + CellText(e.layer, column, row, found, id));
                        return;
                    }
                }
            }
        }
    }

    void ScanForStrays() {
        // The stage (columns 320-959, rows 270-653) widened by 64 pixels, down to the last row.
        CellRect area{320 - 64, 270 - 64, 959 + 64, CollisionLayer::ROWS - 1};
        for (const int id : registered) {
            area = Union(area, expected[static_cast<std::size_t>(id)].marks.Widened(16));
        }
        // Needed before the loops, which use these bounds to index the layers directly.
        area = area.Clipped();
        for (int layerIndex = 0; layerIndex < LAYER_COUNT; ++layerIndex) {
            const CollisionLayer& layer = LayerAt(gm, layerIndex);
            for (int row = area.top; row <= area.bottom; ++row) {
                const std::int32_t* line = layer.Row(row);
                // The basic area, columns 256 to 1023, makes 24 full runs of 32. For other widths
                // the min below shortens the last run.
                for (int chunk = area.left; chunk <= area.right; chunk += CHUNK) {
                    const int end = std::min(chunk + CHUNK, area.right + 1);
                    // Most cells are empty: skip a run of them with one test.
                    std::int32_t any = 0;
                    // OR keeps a bit set by any cell, negative numbers included, so the result is
                    // 0 only when the whole run is empty.
                    for (int column = chunk; column < end; ++column) {
                        any |= line[column];
                    }
                    if (any == 0) {
                        continue;
                    }
                    for (int column = chunk; column < end; ++column) {
                        const int found = line[column];
                        if (found != 0 && !Belongs(found, layerIndex, column, row)) {
                            Stray(found, layerIndex, column, row);
                            return;
                        }
                    }
                }
            }
        }
    }

    // The range test has to precede the lookup, as a cell may hold any number. Emptied marks
    // contain no cell, so a mark left behind by a player in PLAYER_MISS does not belong.
    bool Belongs(int id, int layer, int column, int row) const {
        if (id < 1 || id > MAX_ID) {
            return false;
        }
        const Expected& e = expected[static_cast<std::size_t>(id)];
        return e.mb != nullptr && e.layer == layer && e.marks.Contains(column, row);
    }

    // Sorts a mark that Belongs refused into three cases. mb is tested before e->layer is used,
    // because an unregistered entry still has NO_LAYER, which cannot index LAYER_NAMES. The
    // expected value is given as 0 because CheckFootprints has already found the expected cells
    // holding their own IDs, so a stray lies where nothing should be.
    void Stray(int id, int layer, int column, int row) {
        const Expected* e = id >= 1 && id <= MAX_ID ? &expected[static_cast<std::size_t>(id)] : nullptr;
        if (e == nullptr || e->mb == nullptr) {
            Fail("stray mark of unregistered ID " + std::to_string(id) + ": " +
                 CellText(layer, column, row, id, 0));
        } else if (e->layer != layer) {
            Fail(Describe(*e->mb) + " marked in the wrong layer (it belongs in " + LAYER_NAMES[e->layer] +
                 "): " + CellText(layer, column, row, id, 0));
        } else {
            Fail(Describe(*e->mb) + " marked outside its footprint: " + CellText(layer, column, row, id, 0));
        }
    }

    const GameManager& gm;
    // Indexed by ID; the entries point into the stage and own nothing.
    std::vector<Expected> expected;
    // Spares walking all 10000 entries, and its order decides which object's footprint is reported
    // first.
    std::vector<int> registered;
    std::optional<std::string> failure;
};

} // namespace

// The Checker is a temporary, so nothing carries over from one frame to the next.
std::optional<std::string> InvariantChecker::Check(const GameManager& gm) {
    return Checker(gm).Run();
}
