// What lies in a rectangle or a side strip: the distinct IDs in order of discovery, and the
// objects they name.

#include "scene/GameManager.h"
#include "world/Util.h"

#include <algorithm>

namespace {

// Insertion-ordered set over a short list: strips hold a handful of IDs at most.
void AddOnce(std::vector<int>& list, std::int32_t value, int ownID) {
    // A cell value of 0 counts as empty and is not listed, so passing 0 as ownID excludes nothing
    // further.
    if (value == 0 || value == ownID) {
        return;
    }
    // Neighbouring cells covered by one object repeat its ID, so comparing with the last entry
    // saves the search below. It is only a shortcut: a repeat with another ID in between is caught
    // by std::find.
    if (!list.empty() && list.back() == value) {
        return;
    }
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

// Answers null for a slot outside the table. The negative test must come before the cast to
// size_t, which would turn -1 into a huge index. An entry inside the table can be null too, and
// the caller treats both cases alike.
template <class Table> ManagerBase* SlotOf(const Table& table, int slot) {
    if (slot < 0 || slot >= static_cast<int>(table.size())) {
        return nullptr;
    }
    return table[static_cast<std::size_t>(slot)];
}

} // namespace

// Scans the clamped cells from the top row down and left to right, reading the enabled layers of
// each cell in the fixed order below. An ID spread over many cells or layers appears once, at its
// first sighting. If the first cell holds 12 in the fix layer and 305 in the object layer, and the
// next holds 12 and 0, the result is 12, 305.
std::vector<int> Util::GetHitRangeIDList(float ulxf, float ulyf, float drxf, float dryf, bool fix,
                                         bool _object, bool trap, bool bObj, bool bFloor, bool player,
                                         int ownID) {
    std::vector<int> list;
    // This call also fills ulx, uly, drx and dry, which the loops read, so it has to run just
    // before them. A rectangle wholly off the layers gives an empty list.
    if (!AdjustParameterRange(ulxf, ulyf, drxf, dryf)) {
        return list;
    }
    // Both bounds are inclusive, so a one-cell strip is visited once.
    for (int row = uly; row <= dry; ++row) {
        for (int column = ulx; column <= drx; ++column) {
            if (fix) {
                AddOnce(list, gm->mapPassFix(row, column), ownID);
            }
            if (_object) {
                AddOnce(list, gm->mapPassObject(row, column), ownID);
            }
            if (trap) {
                AddOnce(list, gm->mapPassTrap(row, column), ownID);
            }
            if (bObj) {
                AddOnce(list, gm->mapPassBObj(row, column), ownID);
            }
            if (bFloor) {
                AddOnce(list, gm->mapPassBFloor(row, column), ownID);
            }
            if (player) {
                AddOnce(list, gm->mapPassPlayer(row, column), ownID);
            }
        }
    }
    return list;
}

// Combines the strip just outside one side of mb with a range query that fixes which layers are
// read. A dir other than -1, 0, 1 or 2 gives the rectangle 1, -1, 0, 0, which converts to columns
// 321 to 320 and rows 271 to 270, so the list comes back empty. mb must not be null.
std::vector<int> Util::GetHitMBdirIDList(ManagerBase* mb, float dir, RangeIDList query, int ownID) {
    const RectF r = SetDirParameter(mb, dir);
    return query(r.ulxf, r.ulyf, r.drxf, r.dryf, ownID);
}

// Keeps the order of the IDs but drops those that name no object, so positions in the result need
// not match those in IDlist. Duplicates are not removed here; the lists from GetHitRangeIDList
// already hold distinct IDs.
std::vector<ManagerBase*> Util::GetObjectListForIDlist(const std::vector<int>& IDlist) {
    std::vector<ManagerBase*> objects;
    objects.reserve(IDlist.size());
    for (const int id : IDlist) {
        ManagerBase* found = nullptr;
        // The hundreds pick the table and the base constant gives the slot within it: 512 / 100 is
        // 5, so the trap table is read at 512 - TRAP_ID_BASE. Division truncates toward zero, so
        // -5 also reaches case 0; SlotOf answers null for a slot that comes out negative or past
        // the end.
        switch (id / 100) {
        case 0:
        case 1:
        case 2:
            found = SlotOf(gm->blockManager, id - GameManager::BLOCK_ID_BASE);
            break;
        // Boxes span two hundreds with one base, so 399 and 400 are neighbouring slots of the same
        // table.
        case 3:
        case 4:
            found = SlotOf(gm->boxManager, id - GameManager::BOX_ID_BASE);
            break;
        case 5:
            found = SlotOf(gm->trapManager, id - GameManager::TRAP_ID_BASE);
            break;
        case 6:
            found = SlotOf(gm->cannonManager, id - GameManager::CANNON_ID_BASE);
            break;
        case 7:
            found = SlotOf(gm->floatFloorManager, id - GameManager::FLOAT_FLOOR_ID_BASE);
            break;
        case 8:
            found = SlotOf(gm->liftManager, id - GameManager::LIFT_ID_BASE);
            break;
        case 9:
            found = SlotOf(gm->jumpRampManager, id - GameManager::JUMP_RAMP_ID_BASE);
            break;
        case 10:
            found = SlotOf(gm->leverManager, id - GameManager::LEVER_ID_BASE);
            break;
        case 11:
            found = SlotOf(gm->leverFloorManager, id - GameManager::LEVER_FLOOR_ID_BASE);
            break;
        case 12:
            found = SlotOf(gm->switchOnGroundManager, id - GameManager::SWITCH_ON_GROUND_ID_BASE);
            break;
        case 13:
            found = SlotOf(gm->switchUpperPartsManager, id - GameManager::SWITCH_UPPER_PARTS_ID_BASE);
            break;
        case 14:
            found = SlotOf(gm->deviceDoorManager, id - GameManager::DEVICE_DOOR_ID_BASE);
            break;
        case 15:
            found = SlotOf(gm->conveyorManager, id - GameManager::CONVEYOR_ID_BASE);
            break;
        default:
            // These two ranges each stand for a single object, so the last two digits are ignored:
            // 9800 and 9850 both give the goal door, and would list it twice if both were present.
            // Other IDs that get here, such as 1600, name nothing.
            if (id >= 9800 && id <= 9899) {
                found = gm->goalDoorManager;
            } else if (id >= 9900 && id <= 9999) {
                found = gm->playerManager;
            }
            break;
        }
        // One test covers a bad slot, an empty table entry, an absent goal door or player, and an
        // unknown ID.
        if (found != nullptr) {
            objects.push_back(found);
        }
    }
    return objects;
}

// clang-format off
std::vector<int> Util::GetHitRangeIDList_Fix(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, true, false, false, false, false, false, ownID); }
// The six flags are, in order, fix, object, trap, bObj, bFloor and player. As adjacent bools, a
// misplaced true still compiles and reads another layer.
std::vector<int> Util::GetHitRangeIDList_Object(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, false, true, false, false, false, false, ownID); }
std::vector<int> Util::GetHitRangeIDList_Trap(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, false, false, true, false, false, false, ownID); }
std::vector<int> Util::GetHitRangeIDList_BObj(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, false, false, false, true, false, false, ownID); }
std::vector<int> Util::GetHitRangeIDList_BFloor(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, false, false, false, false, true, false, ownID); }
// Both layers are read in one scan, not by joining two lists, so an ID found in both is still
// listed once.
std::vector<int> Util::GetHitRangeIDList_FixObject(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, true, true, false, false, false, false, ownID); }
std::vector<int> Util::GetHitRangeIDList_ObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, false, true, false, false, false, true, ownID); }
std::vector<int> Util::GetHitRangeIDList_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, true, true, false, false, false, true, ownID); }
std::vector<int> Util::GetHitRangeIDList_FixObjectBFloor(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, true, true, false, false, true, false, ownID); }
std::vector<int> Util::GetHitRangeIDList_FixObjectBFloorPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, true, true, false, false, true, true, ownID); }
std::vector<int> Util::GetHitRangeIDList_ObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, false, true, false, true, false, false, ownID); }
std::vector<int> Util::GetHitRangeIDList_FixObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetHitRangeIDList(ulxf, ulyf, drxf, dryf, true, true, false, true, false, false, ownID); }

// Each side query passes the range wrapper with the same suffix, so the two read the same layers
// and differ only in where the rectangle comes from.
std::vector<int> Util::GetHitMBdirIDList_Fix(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_Fix, ownID); }
std::vector<int> Util::GetHitMBdirIDList_Object(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_Object, ownID); }
std::vector<int> Util::GetHitMBdirIDList_Trap(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_Trap, ownID); }
std::vector<int> Util::GetHitMBdirIDList_BObj(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_BObj, ownID); }
std::vector<int> Util::GetHitMBdirIDList_BFloor(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_BFloor, ownID); }
std::vector<int> Util::GetHitMBdirIDList_FixObject(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_FixObject, ownID); }
std::vector<int> Util::GetHitMBdirIDList_ObjectPlayer(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_ObjectPlayer, ownID); }
std::vector<int> Util::GetHitMBdirIDList_FixObjectPlayer(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_FixObjectPlayer, ownID); }
std::vector<int> Util::GetHitMBdirIDList_FixObjectBFloor(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_FixObjectBFloor, ownID); }
std::vector<int> Util::GetHitMBdirIDList_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int ownID) { return GetHitMBdirIDList(mb, dir, &GetHitRangeIDList_FixObjectBFloorPlayer, ownID); }

// The object lists are built in two steps, IDs first and then pointers, so order and exclusion by
// ownID are settled before a table is read. The pointers are those held by gm, not copies of the
// objects.
std::vector<ManagerBase*> Util::GetHitMBdirObjectList_Fix(ManagerBase* mb, float dir, int ownID) { return GetObjectListForIDlist(GetHitMBdirIDList_Fix(mb, dir, ownID)); }
std::vector<ManagerBase*> Util::GetHitMBdirObjectList_Object(ManagerBase* mb, float dir, int ownID) { return GetObjectListForIDlist(GetHitMBdirIDList_Object(mb, dir, ownID)); }
std::vector<ManagerBase*> Util::GetHitMBdirObjectList_ObjectPlayer(ManagerBase* mb, float dir, int ownID) { return GetObjectListForIDlist(GetHitMBdirIDList_ObjectPlayer(mb, dir, ownID)); }
std::vector<ManagerBase*> Util::GetHitMBdirObjectList_FixObjectPlayer(ManagerBase* mb, float dir, int ownID) { return GetObjectListForIDlist(GetHitMBdirIDList_FixObjectPlayer(mb, dir, ownID)); }
std::vector<ManagerBase*> Util::GetHitMBdirObjectList_FixObjectBFloor(ManagerBase* mb, float dir, int ownID) { return GetObjectListForIDlist(GetHitMBdirIDList_FixObjectBFloor(mb, dir, ownID)); }
std::vector<ManagerBase*> Util::GetHitMBdirObjectList_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int ownID) { return GetObjectListForIDlist(GetHitMBdirIDList_FixObjectBFloorPlayer(mb, dir, ownID)); }

// The same two steps for a free rectangle. Its corners are converted to cells, so the right and
// bottom edges are inclusive, unlike the outlines used for overlap tests.
std::vector<ManagerBase*> Util::GetHitRangeObjectList_FixObject(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetObjectListForIDlist(GetHitRangeIDList_FixObject(ulxf, ulyf, drxf, dryf, ownID)); }
std::vector<ManagerBase*> Util::GetHitRangeObjectList_Object(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetObjectListForIDlist(GetHitRangeIDList_Object(ulxf, ulyf, drxf, dryf, ownID)); }
std::vector<ManagerBase*> Util::GetHitRangeObjectList_ObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetObjectListForIDlist(GetHitRangeIDList_ObjectBObj(ulxf, ulyf, drxf, dryf, ownID)); }
std::vector<ManagerBase*> Util::GetHitRangeObjectList_FixObjectBObj(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetObjectListForIDlist(GetHitRangeIDList_FixObjectBObj(ulxf, ulyf, drxf, dryf, ownID)); }
std::vector<ManagerBase*> Util::GetHitRangeObjectList_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return GetObjectListForIDlist(GetHitRangeIDList_FixObjectPlayer(ulxf, ulyf, drxf, dryf, ownID)); }
// clang-format on
