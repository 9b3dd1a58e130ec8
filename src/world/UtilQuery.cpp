// Yes/no queries of cells, points, rectangles, footprints, corners and side strips.

#include "scene/GameManager.h"
#include "world/Util.h"

namespace {

// A cell holds 0 when empty and otherwise the ID of the object that marked it. Passing an object's
// own ID lets it look through its own marks: with ownID 303, a cell holding 303 is no hit and one
// holding 9999 is. An ownID of 0 excludes nothing, because 0 is already no hit.
bool IsHit(std::int32_t value, int ownID) {
    return value != 0 && value != ownID;
}

} // namespace

// Asks one cell in each layer whose flag is set and stops at the first hit. The coordinates are
// grid cells, not world positions, and no range check is made here; CheckHitRange and
// CheckHitPoint convert and check them first.
bool Util::CheckHit(int x, int y, bool fix, bool _object, bool trap, bool bObj, bool bFloor, bool player,
                    int ownID) {
    // The layers are indexed row first, so the arguments swap from (x, y) to (y, x).
    return (fix && IsHit(gm->mapPassFix(y, x), ownID)) ||
           (_object && IsHit(gm->mapPassObject(y, x), ownID)) ||
           (trap && IsHit(gm->mapPassTrap(y, x), ownID)) || (bObj && IsHit(gm->mapPassBObj(y, x), ownID)) ||
           (bFloor && IsHit(gm->mapPassBFloor(y, x), ownID)) ||
           (player && IsHit(gm->mapPassPlayer(y, x), ownID));
}

// Converts a world rectangle to grid bounds and scans it row by row. The bounds ulx, uly, drx and
// dry are not locals: AdjustParameterRange leaves them in state shared between calls, so nothing
// that runs inside the loops may adjust another rectangle.
bool Util::CheckHitRange(float ulxf, float ulyf, float drxf, float dryf, bool fix, bool _object, bool trap,
                         bool bObj, bool bFloor, bool player, int ownID) {
    // A rectangle the adjustment refuses counts as free, not as blocked. Callers that want the
    // edge of the map to stop something can't get that from this result.
    if (!AdjustParameterRange(ulxf, ulyf, drxf, dryf)) {
        return false;
    }
    // Both ends are inclusive, so a strip with uly equal to dry still has one row. If a lower
    // bound exceeds its upper one, the loop body never runs and the answer is no hit.
    for (int row = uly; row <= dry; ++row) {
        for (int column = ulx; column <= drx; ++column) {
            // The first hit ends the scan. The caller learns that something is there but not which
            // object; GetHitPointID gives the ID at a point.
            if (CheckHit(column, row, fix, _object, trap, bObj, bFloor, player, ownID)) {
                return true;
            }
        }
    }
    return false;
}

// The single-cell form of CheckHitRange. AdjustParameterPoint leaves the cell in px and py, which
// are shared in the same way as the range bounds, so they have to be used before another point is
// adjusted. A refused point is no hit.
bool Util::CheckHitPoint(float xf, float yf, bool fix, bool _object, bool trap, bool bObj, bool bFloor,
                         bool player, int ownID) {
    if (!AdjustParameterPoint(xf, yf)) {
        return false;
    }
    return CheckHit(px, py, fix, _object, trap, bObj, bFloor, player, ownID);
}

// Takes the rectangle from the object's current position and hands it to the given test, which
// decides the layers. The object's own marks lie in that rectangle, so on its own layer it finds
// itself unless ownID is its ID.
bool Util::CheckHitMB(ManagerBase* mb, RangeTest test, int ownID) {
    const RectF r = SetParameterMB(mb);
    return test(r.ulxf, r.ulyf, r.drxf, r.dryf, ownID);
}

// Looks at four single cells, not at the area between them. An obstacle that is narrower than the
// rectangle and lies between two corners is missed here, while CheckHitRange would find it.
bool Util::CheckHitFourCorners(float pulx, float puly, float pdrx, float pdry, int ownID, PointTest test) {
    // All four corners are always looked at.
    const bool upperLeft = test(pulx, puly, ownID);
    const bool upperRight = test(pdrx, puly, ownID);
    const bool lowerLeft = test(pulx, pdry, ownID);
    const bool lowerRight = test(pdrx, pdry, ownID);
    return upperLeft || upperRight || lowerLeft || lowerRight;
}

// Goes through a four-corner test that already has its layers bound, which in turn calls
// CheckHitFourCorners with the matching point test. The object is used just for its rectangle.
bool Util::CheckHitMBFourCorners(ManagerBase* mb, FourCornersTest test, int ownID) {
    const RectF r = SetParameterMB(mb);
    return test(r.ulxf, r.ulyf, r.drxf, r.dryf, ownID);
}

// Uses the strip next to the footprint on the dir side, the cells a one-pixel step would enter.
// This is what the tested moves ask before they step.
bool Util::CheckHitMBdir(ManagerBase* mb, float dir, RangeTest test, int ownID) {
    const RectF r = SetDirParameter(mb, dir);
    return test(r.ulxf, r.ulyf, r.drxf, r.dryf, ownID);
}

// Same as CheckHitMBdir but with the strip along the inside of the footprint's edge. Since the
// object normally has its own marks there, ownID matters here when its own layer is among those
// tested.
bool Util::CheckHitMBdirInner(ManagerBase* mb, float dir, RangeTest test, int ownID) {
    const RectF r = SetDirParameterInner(mb, dir);
    return test(r.ulxf, r.ulyf, r.drxf, r.dryf, ownID);
}

// Reads the ID in one cell of one layer. A result of 0 means either an empty cell or a point that
// was refused, and the two can't be told apart. No owner is excluded, so an object asking at a
// point within its own footprint may get its own ID.
int Util::GetHitPointID(float xf, float yf, Layer layer) {
    if (!AdjustParameterPoint(xf, yf)) {
        return 0;
    }
    // The layer is a pointer to a member of GameManager, so gm->*layer picks the grid at run time
    // and the call then reads it, row before column.
    return (gm->*layer)(py, px);
}

// clang-format off
bool Util::CheckHitRange_Fix(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, true, false, false, false, false, false, ownID); }
// In these wrappers the six flags stand for fix, object, trap, bObj, bFloor and player, in that
// order. They are plain bools, so a swapped pair still compiles and silently tests another layer.
bool Util::CheckHitRange_Object(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, false, true, false, false, false, false, ownID); }
bool Util::CheckHitRange_Trap(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, false, false, true, false, false, false, ownID); }
bool Util::CheckHitRange_BObj(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, false, false, false, true, false, false, ownID); }
bool Util::CheckHitRange_BFloor(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, false, false, false, false, true, false, ownID); }
bool Util::CheckHitRange_Player(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, false, false, false, false, false, true, ownID); }
// From here on a wrapper may set several flags. The query is then true if any one of the named
// layers has a hit in the rectangle.
bool Util::CheckHitRange_FixObject(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, true, true, false, false, false, false, ownID); }
bool Util::CheckHitRange_ObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, false, true, false, false, false, true, ownID); }
bool Util::CheckHitRange_FixObjectPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, true, true, false, false, false, true, ownID); }
bool Util::CheckHitRange_FixObjectBFloor(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, true, true, false, false, true, false, ownID); }
// The widest set used for movement: CheckAndMoveMB and the grid move choose it for downward steps
// and take the variant without BFloor for the other directions.
bool Util::CheckHitRange_FixObjectBFloorPlayer(float ulxf, float ulyf, float drxf, float dryf, int ownID) { return CheckHitRange(ulxf, ulyf, drxf, dryf, true, true, false, false, true, true, ownID); }

// The point wrappers keep the flag order of the range wrappers, and their signature has to match
// PointTest because some are passed to CheckHitFourCorners.
bool Util::CheckHitPoint_Fix(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, true, false, false, false, false, false, ownID); }
bool Util::CheckHitPoint_Object(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, false, true, false, false, false, false, ownID); }
bool Util::CheckHitPoint_Trap(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, false, false, true, false, false, false, ownID); }
bool Util::CheckHitPoint_BObj(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, false, false, false, true, false, false, ownID); }
bool Util::CheckHitPoint_BFloor(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, false, false, false, false, true, false, ownID); }
bool Util::CheckHitPoint_Player(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, false, false, false, false, false, true, ownID); }
bool Util::CheckHitPoint_FixObject(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, true, true, false, false, false, false, ownID); }
bool Util::CheckHitPoint_ObjectPlayer(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, false, true, false, false, false, true, ownID); }
bool Util::CheckHitPoint_FixObjectPlayer(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, true, true, false, false, false, true, ownID); }
bool Util::CheckHitPoint_FixObjectBFloorPlayer(float xf, float yf, int ownID) { return CheckHitPoint(xf, yf, true, true, false, false, true, true, ownID); }

// These bind a footprint test to one set of layers by passing the range wrapper of the same
// suffix. The suffix and the function passed must agree, as nothing else selects the layer.
bool Util::CheckHitMB_Fix(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_Fix, ownID); }
bool Util::CheckHitMB_Object(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_Object, ownID); }
bool Util::CheckHitMB_Trap(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_Trap, ownID); }
bool Util::CheckHitMB_BObj(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_BObj, ownID); }
bool Util::CheckHitMB_BFloor(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_BFloor, ownID); }
bool Util::CheckHitMB_Player(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_Player, ownID); }
bool Util::CheckHitMB_FixObject(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_FixObject, ownID); }
bool Util::CheckHitMB_FixObjectPlayer(ManagerBase* mb, int ownID) { return CheckHitMB(mb, &CheckHitRange_FixObjectPlayer, ownID); }

// Each of these supplies the point test for its suffix. They take world coordinates, so a caller
// can probe a rectangle that belongs to no object, or one where an object would be after a move.
bool Util::CheckHitRangeFourCorners_Fix(float pulx, float puly, float pdrx, float pdry, int ownID) { return CheckHitFourCorners(pulx, puly, pdrx, pdry, ownID, &CheckHitPoint_Fix); }
bool Util::CheckHitRangeFourCorners_FixObject(float pulx, float puly, float pdrx, float pdry, int ownID) { return CheckHitFourCorners(pulx, puly, pdrx, pdry, ownID, &CheckHitPoint_FixObject); }
bool Util::CheckHitRangeFourCorners_Player(float pulx, float puly, float pdrx, float pdry, int ownID) { return CheckHitFourCorners(pulx, puly, pdrx, pdry, ownID, &CheckHitPoint_Player); }

bool Util::CheckHitMBFourCorners_Fix(ManagerBase* mb, int ownID) { return CheckHitMBFourCorners(mb, &CheckHitRangeFourCorners_Fix, ownID); }
bool Util::CheckHitMBFourCorners_FixObject(ManagerBase* mb, int ownID) { return CheckHitMBFourCorners(mb, &CheckHitRangeFourCorners_FixObject, ownID); }
bool Util::CheckHitMBFourCorners_Player(ManagerBase* mb, int ownID) { return CheckHitMBFourCorners(mb, &CheckHitRangeFourCorners_Player, ownID); }

// From here the strip outside the footprint is tested, one wrapper for each set of layers.
bool Util::CheckHitMBdir_Fix(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_Fix, ownID); }
bool Util::CheckHitMBdir_Object(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_Object, ownID); }
bool Util::CheckHitMBdir_Trap(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_Trap, ownID); }
bool Util::CheckHitMBdir_BObj(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_BObj, ownID); }
bool Util::CheckHitMBdir_BFloor(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_BFloor, ownID); }
bool Util::CheckHitMBdir_Player(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_Player, ownID); }
bool Util::CheckHitMBdir_FixObject(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_FixObject, ownID); }
bool Util::CheckHitMBdir_FixObjectBFloor(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_FixObjectBFloor, ownID); }
bool Util::CheckHitMBdir_ObjectPlayer(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_ObjectPlayer, ownID); }
bool Util::CheckHitMBdir_FixObjectPlayer(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_FixObjectPlayer, ownID); }
// Used for dir 0 by both tested moves, so that a floating floor holds up what falls on it but lets
// things pass from below and from the sides.
bool Util::CheckHitMBdir_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdir(mb, dir, &CheckHitRange_FixObjectBFloorPlayer, ownID); }

// The same sets of layers again, now for the strip inside the edge.
bool Util::CheckHitMBdirInner_Fix(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_Fix, ownID); }
bool Util::CheckHitMBdirInner_Object(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_Object, ownID); }
bool Util::CheckHitMBdirInner_Trap(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_Trap, ownID); }
bool Util::CheckHitMBdirInner_BObj(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_BObj, ownID); }
bool Util::CheckHitMBdirInner_BFloor(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_BFloor, ownID); }
bool Util::CheckHitMBdirInner_Player(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_Player, ownID); }
bool Util::CheckHitMBdirInner_FixObject(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_FixObject, ownID); }
bool Util::CheckHitMBdirInner_FixObjectBFloor(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_FixObjectBFloor, ownID); }
bool Util::CheckHitMBdirInner_ObjectPlayer(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_ObjectPlayer, ownID); }
bool Util::CheckHitMBdirInner_FixObjectPlayer(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_FixObjectPlayer, ownID); }
bool Util::CheckHitMBdirInner_FixObjectBFloorPlayer(ManagerBase* mb, float dir, int ownID) { return CheckHitMBdirInner(mb, dir, &CheckHitRange_FixObjectBFloorPlayer, ownID); }

// One reader for each layer. There are no combined variants, because a single return value could
// not tell which layer an ID came from.
int Util::GetHitPointID_Fix(float xf, float yf) { return GetHitPointID(xf, yf, &GameManager::mapPassFix); }
int Util::GetHitPointID_Object(float xf, float yf) { return GetHitPointID(xf, yf, &GameManager::mapPassObject); }
int Util::GetHitPointID_Trap(float xf, float yf) { return GetHitPointID(xf, yf, &GameManager::mapPassTrap); }
int Util::GetHitPointID_BObj(float xf, float yf) { return GetHitPointID(xf, yf, &GameManager::mapPassBObj); }
int Util::GetHitPointID_BFloor(float xf, float yf) { return GetHitPointID(xf, yf, &GameManager::mapPassBFloor); }
int Util::GetHitPointID_Player(float xf, float yf) { return GetHitPointID(xf, yf, &GameManager::mapPassPlayer); }
// clang-format on
