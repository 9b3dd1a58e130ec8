// Writers: every one reduces to the range writer of its layer.

#include "scene/GameManager.h"
#include "world/Util.h"

#include <algorithm>

// Fills a world rectangle in one layer with updateNum, where 0 erases. The old contents are not
// looked at, so marks of other objects in the rectangle are lost. A rectangle that
// AdjustParameterRange refuses leaves the layer unchanged.
void Util::UpdateMapPassRange(Layer layer, float ulxf, float ulyf, float drxf, float dryf, int updateNum) {
    if (!AdjustParameterRange(ulxf, ulyf, drxf, dryf)) {
        return;
    }
    // Has to be a reference, since a copy would take the writes and leave the real layer as it
    // was.
    CollisionLayer& cells = gm->*layer;
    for (int row = uly; row <= dry; ++row) {
        // Guards the fill against an inverted range, because std::fill needs its first pointer not
        // to lie past its last.
        if (ulx <= drx) {
            std::int32_t* line = cells.Row(row);
            // drx is inclusive but std::fill stops before its end pointer, hence the + 1. With ulx
            // 5 and drx 8, the cells 5, 6, 7 and 8 are written. The fill relies on the cells of a
            // row lying next to each other in memory.
            std::fill(line + ulx, line + drx + 1, updateNum);
        }
    }
}

// Marks the whole footprint at the current position. An updateNum of -1 means the object's own ID,
// so -1 itself can't be written this way; another value, 0 included, is written as given.
void Util::UpdateMapPassMB(ManagerBase* mb, int updateNum, RangeWriter writer) {
    const RectF r = SetParameterMB(mb);
    writer(r.ulxf, r.ulyf, r.drxf, r.dryf, updateNum == -1 ? mb->ID : updateNum);
}

// Erases the footprint at the current position, so it has to run before the object is moved or the
// old marks stay behind.
void Util::UpdateMapPassMBclear(ManagerBase* mb, RangeWriter writer) {
    const RectF r = SetParameterMB(mb);
    writer(r.ulxf, r.ulyf, r.drxf, r.dryf, 0);
}

// Writes the object's ID into the strip outside its dir side. Called before a one-pixel step, this
// marks the cells the object is about to enter.
void Util::UpdateMapPassMBdir(ManagerBase* mb, float dir, RangeWriter writer) {
    const RectF r = SetDirParameter(mb, dir);
    writer(r.ulxf, r.ulyf, r.drxf, r.dryf, mb->ID);
}

// Erases the strip just inside the dir side. The grid move passes the direction opposite to its
// step, so the trailing edge is what gets cleared.
void Util::UpdateMapPassMBdirInnerClear(ManagerBase* mb, float dir, RangeWriter writer) {
    const RectF r = SetDirParameterInner(mb, dir);
    writer(r.ulxf, r.ulyf, r.drxf, r.dryf, 0);
}

// The single place that ties a type to its grid layer; the grid move and the full update both go
// by it. A new type that should leave marks needs a case here, otherwise it falls to the default
// and both treat it as having no layer.
Util::Layer Util::LayerOfType(TYPE type) {
    switch (type) {
    case TYPE::BLOCK:
    case TYPE::SHOT:
    case TYPE::LIFT:
    case TYPE::LEVER_FLOOR:
        return &GameManager::mapPassFix;
    case TYPE::BOX:
    case TYPE::CONVEYOR:
    case TYPE::JUMP_RAMP:
    case TYPE::SWITCH_ON_GROUND:
        return &GameManager::mapPassObject;
    case TYPE::TRAP:
        return &GameManager::mapPassTrap;
    case TYPE::FLOAT_FLOOR:
        return &GameManager::mapPassBFloor;
    case TYPE::LEVER:
    case TYPE::SWITCH_UPPER_PARTS:
        return &GameManager::mapPassBObj;
    case TYPE::PLAYER:
        return &GameManager::mapPassPlayer;
    default:
        // Bullets, device doors, the goal door: no layer by type.
        return nullptr;
    }
}

// Turns the layer into the writer bound to it, by way of LayerOfType so the mapping of types isn't
// repeated. It returns null for a type without a layer, and the caller has to test for that before
// calling the result.
Util::RangeWriter Util::RangeWriterOfType(TYPE type) {
    const Layer layer = LayerOfType(type);
    if (layer == &GameManager::mapPassFix) {
        return &UpdateMapPassRange_Fix;
    }
    if (layer == &GameManager::mapPassObject) {
        return &UpdateMapPassRange_Object;
    }
    if (layer == &GameManager::mapPassTrap) {
        return &UpdateMapPassRange_Trap;
    }
    if (layer == &GameManager::mapPassBObj) {
        return &UpdateMapPassRange_BObj;
    }
    if (layer == &GameManager::mapPassBFloor) {
        return &UpdateMapPassRange_BFloor;
    }
    if (layer == &GameManager::mapPassPlayer) {
        return &UpdateMapPassRange_Player;
    }
    return nullptr;
}

// For moves of any distance: the object already stands at its new position and the caller passes
// the old one. Both footprints are rewritten in full, unlike the one-pixel grid move, which
// touches two strips.
void Util::UpdateMapPass(ManagerBase* mb, float oldX, float oldY) {
    const RangeWriter writer = RangeWriterOfType(mb->type);
    if (writer == nullptr) {
        return;
    }
    const RectF old = SetParameterMBat(mb, oldX, oldY);
    // The old footprint goes first because the two may overlap. Moving from columns 10 to 19 to
    // columns 13 to 22 clears 10 to 19 and then writes 13 to 22; in the other order, 13 to 19
    // would end up empty.
    writer(old.ulxf, old.ulyf, old.drxf, old.dryf, 0);
    const RectF now = SetParameterMB(mb);
    writer(now.ulxf, now.ulyf, now.drxf, now.dryf, mb->ID);
}

// clang-format off
void Util::UpdateMapPassRange_Fix(float ulxf, float ulyf, float drxf, float dryf, int updateNum) { UpdateMapPassRange(&GameManager::mapPassFix, ulxf, ulyf, drxf, dryf, updateNum); }
// These fix the layer so that the writers share the RangeWriter signature and can be passed around
// as plain function pointers.
void Util::UpdateMapPassRange_Object(float ulxf, float ulyf, float drxf, float dryf, int updateNum) { UpdateMapPassRange(&GameManager::mapPassObject, ulxf, ulyf, drxf, dryf, updateNum); }
void Util::UpdateMapPassRange_Trap(float ulxf, float ulyf, float drxf, float dryf, int updateNum) { UpdateMapPassRange(&GameManager::mapPassTrap, ulxf, ulyf, drxf, dryf, updateNum); }
void Util::UpdateMapPassRange_BObj(float ulxf, float ulyf, float drxf, float dryf, int updateNum) { UpdateMapPassRange(&GameManager::mapPassBObj, ulxf, ulyf, drxf, dryf, updateNum); }
void Util::UpdateMapPassRange_BFloor(float ulxf, float ulyf, float drxf, float dryf, int updateNum) { UpdateMapPassRange(&GameManager::mapPassBFloor, ulxf, ulyf, drxf, dryf, updateNum); }
void Util::UpdateMapPassRange_Player(float ulxf, float ulyf, float drxf, float dryf, int updateNum) { UpdateMapPassRange(&GameManager::mapPassPlayer, ulxf, ulyf, drxf, dryf, updateNum); }

// One marker for each layer, chosen by the caller and not by the object's type, so a type that
// LayerOfType maps to nothing can still be marked.
void Util::UpdateMapPassMB_Fix(ManagerBase* mb, int updateNum) { UpdateMapPassMB(mb, updateNum, &UpdateMapPassRange_Fix); }
void Util::UpdateMapPassMB_Object(ManagerBase* mb, int updateNum) { UpdateMapPassMB(mb, updateNum, &UpdateMapPassRange_Object); }
void Util::UpdateMapPassMB_Trap(ManagerBase* mb, int updateNum) { UpdateMapPassMB(mb, updateNum, &UpdateMapPassRange_Trap); }
void Util::UpdateMapPassMB_BObj(ManagerBase* mb, int updateNum) { UpdateMapPassMB(mb, updateNum, &UpdateMapPassRange_BObj); }
void Util::UpdateMapPassMB_BFloor(ManagerBase* mb, int updateNum) { UpdateMapPassMB(mb, updateNum, &UpdateMapPassRange_BFloor); }
void Util::UpdateMapPassMB_Player(ManagerBase* mb, int updateNum) { UpdateMapPassMB(mb, updateNum, &UpdateMapPassRange_Player); }

// The layer must be the one the object was marked in. Clearing another leaves the marks and erases
// whatever else lies in that rectangle there.
void Util::UpdateMapPassMBclear_Fix(ManagerBase* mb) { UpdateMapPassMBclear(mb, &UpdateMapPassRange_Fix); }
void Util::UpdateMapPassMBclear_Object(ManagerBase* mb) { UpdateMapPassMBclear(mb, &UpdateMapPassRange_Object); }
void Util::UpdateMapPassMBclear_Trap(ManagerBase* mb) { UpdateMapPassMBclear(mb, &UpdateMapPassRange_Trap); }
void Util::UpdateMapPassMBclear_BObj(ManagerBase* mb) { UpdateMapPassMBclear(mb, &UpdateMapPassRange_BObj); }
void Util::UpdateMapPassMBclear_BFloor(ManagerBase* mb) { UpdateMapPassMBclear(mb, &UpdateMapPassRange_BFloor); }
void Util::UpdateMapPassMBclear_Player(ManagerBase* mb) { UpdateMapPassMBclear(mb, &UpdateMapPassRange_Player); }

// These are the second half of the grid move, passed to its core as outerWrite.
void Util::UpdateMapPassMBdir_Fix(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, &UpdateMapPassRange_Fix); }
void Util::UpdateMapPassMBdir_Object(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, &UpdateMapPassRange_Object); }
void Util::UpdateMapPassMBdir_Trap(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, &UpdateMapPassRange_Trap); }
void Util::UpdateMapPassMBdir_BObj(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, &UpdateMapPassRange_BObj); }
void Util::UpdateMapPassMBdir_BFloor(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, &UpdateMapPassRange_BFloor); }
void Util::UpdateMapPassMBdir_Player(ManagerBase* mb, float dir) { UpdateMapPassMBdir(mb, dir, &UpdateMapPassRange_Player); }

// And these are the first half, passed as innerClear. Both halves of a pair have to name the same
// layer, or marks would pile up in one and be wiped from the other.
void Util::UpdateMapPassMBdirInnerClear_Fix(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, &UpdateMapPassRange_Fix); }
void Util::UpdateMapPassMBdirInnerClear_Object(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, &UpdateMapPassRange_Object); }
void Util::UpdateMapPassMBdirInnerClear_Trap(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, &UpdateMapPassRange_Trap); }
void Util::UpdateMapPassMBdirInnerClear_BObj(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, &UpdateMapPassRange_BObj); }
void Util::UpdateMapPassMBdirInnerClear_BFloor(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, &UpdateMapPassRange_BFloor); }
void Util::UpdateMapPassMBdirInnerClear_Player(ManagerBase* mb, float dir) { UpdateMapPassMBdirInnerClear(mb, dir, &UpdateMapPassRange_Player); }
// clang-format on
