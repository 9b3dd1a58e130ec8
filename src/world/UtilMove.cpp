// One-pixel steps: the plain move, the tested move of falling and walking, and the grid move
// that carries an object's marks along by rewriting only the two strips that change.

#include "scene/GameManager.h"
#include "world/Util.h"

namespace {

// Directions are floats with four codes: -1 is left, 1 is right, 0 is down and 2 is up, since y
// grows upward. This pairs them, so 1 gives -1 and 0 gives 2. Another value comes back unchanged;
// DirX and DirY both give 0 for it, so it causes no step.
float Opposite(float dir) {
    if (dir == -1) {
        return 1;
    }
    if (dir == 1) {
        return -1;
    }
    if (dir == 0) {
        return 2;
    }
    if (dir == 2) {
        return 0;
    }
    return dir;
}

} // namespace

float Util::DirX(float dir) {
    if (dir == -1) {
        return -1;
    }
    if (dir == 1) {
        return 1;
    }
    return 0;
}

float Util::DirY(float dir) {
    if (dir == 0) {
        return -1;
    }
    if (dir == 2) {
        return 1;
    }
    return 0;
}

// Changes the position alone: nothing is tested and no layer is written. A caller that keeps marks
// in the grid has to update them around this call.
void Util::MoveMB(ManagerBase* mb, float dir) {
    mb->SetPosition(mb->X() + DirX(dir), mb->Y() + DirY(dir));
}

// Tests the strip on the dir side of mb, ignoring marks equal to ownID, and steps if it is free.
// On false the position is unchanged. On true the object has moved one pixel but its marks have
// not.
bool Util::CheckAndMoveMB(ManagerBase* mb, float dir, int ownID) {
    // Floating floors stop only what comes down onto them.
    const bool blocked = dir == 0 ? CheckHitMBdir_FixObjectBFloorPlayer(mb, dir, ownID)
                                  : CheckHitMBdir_FixObjectPlayer(mb, dir, ownID);
    if (blocked) {
        return false;
    }
    MoveMB(mb, dir);
    return true;
}

// Moves an object and its marks together without rewriting the whole footprint. If it covers
// columns 10 to 19 and goes right, column 10 is cleared and column 20 is written, which leaves 11
// to 20. With isCheck false the step is taken whatever lies ahead, and the marks there are
// overwritten.
bool Util::UpdateMapPassMBdirMoveCore(ManagerBase* mb, float dir, bool isCheck, DirWriter innerClear,
                                      DirWriter outerWrite) {
    if (isCheck) {
        // The -1 excludes no object ID. The tested strip lies outside the footprint, so the
        // object's own marks need no exclusion.
        const bool blocked = dir == 0 ? CheckHitMBdir_FixObjectBFloorPlayer(mb, dir, -1)
                                      : CheckHitMBdir_FixObjectPlayer(mb, dir, -1);
        if (blocked) {
            return false;
        }
    }
    // Both strips from the position before the step.
    innerClear(mb, Opposite(dir));
    // Must come before MoveMB: the strip is computed from the current position, so after the step
    // it would land one pixel too far.
    outerWrite(mb, dir);
    MoveMB(mb, dir);
    return true;
}

// Picks the clear and write pair by the layer of the object's type. False has two meanings: the
// way was blocked, or the type has no layer. In both cases neither position nor marks change.
bool Util::UpdateMapPassMBdirMove(ManagerBase* mb, float dir, bool isCheck) {
    const Layer layer = LayerOfType(mb->type);
    if (layer == &GameManager::mapPassFix) {
        return UpdateMapPassMBdirMove_Fix(mb, dir, isCheck);
    }
    if (layer == &GameManager::mapPassObject) {
        return UpdateMapPassMBdirMove_Object(mb, dir, isCheck);
    }
    if (layer == &GameManager::mapPassTrap) {
        return UpdateMapPassMBdirMove_Trap(mb, dir, isCheck);
    }
    if (layer == &GameManager::mapPassBObj) {
        return UpdateMapPassMBdirMove_BObj(mb, dir, isCheck);
    }
    if (layer == &GameManager::mapPassBFloor) {
        return UpdateMapPassMBdirMove_BFloor(mb, dir, isCheck);
    }
    if (layer == &GameManager::mapPassPlayer) {
        return UpdateMapPassMBdirMove_Player(mb, dir, isCheck);
    }
    return false;
}

// clang-format off
bool Util::UpdateMapPassMBdirMove_Fix(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMoveCore(mb, dir, isCheck, &UpdateMapPassMBdirInnerClear_Fix, &UpdateMapPassMBdir_Fix); }
bool Util::UpdateMapPassMBdirMove_Object(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMoveCore(mb, dir, isCheck, &UpdateMapPassMBdirInnerClear_Object, &UpdateMapPassMBdir_Object); }
bool Util::UpdateMapPassMBdirMove_Trap(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMoveCore(mb, dir, isCheck, &UpdateMapPassMBdirInnerClear_Trap, &UpdateMapPassMBdir_Trap); }
bool Util::UpdateMapPassMBdirMove_BObj(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMoveCore(mb, dir, isCheck, &UpdateMapPassMBdirInnerClear_BObj, &UpdateMapPassMBdir_BObj); }
bool Util::UpdateMapPassMBdirMove_BFloor(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMoveCore(mb, dir, isCheck, &UpdateMapPassMBdirInnerClear_BFloor, &UpdateMapPassMBdir_BFloor); }
bool Util::UpdateMapPassMBdirMove_Player(ManagerBase* mb, float dir, bool isCheck) { return UpdateMapPassMBdirMoveCore(mb, dir, isCheck, &UpdateMapPassMBdirInnerClear_Player, &UpdateMapPassMBdir_Player); }
// clang-format on
