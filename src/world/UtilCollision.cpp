// Object-to-object rectangle tests over the per-kind lists. Outlines are continuous, so two
// objects that only share an edge do not overlap.

#include "scene/GameManager.h"
#include "world/Util.h"

namespace {

// Stops at the first overlapping entry, so a hit says that something overlaps but not what. The
// template only needs each list's entries to convert to ManagerBase*. Exclusion is by pointer, so
// own must be the same object that sits in the list; a null own excludes nobody.
template <class List>
bool AnyInListOverlaps(const List& list, float pulx, float puly, float pdrx, float pdry, ManagerBase* own) {
    for (ManagerBase* entry : list) {
        // The null test has to come first, because the range test reads the entry's position and
        // extents through the pointer.
        if (entry == nullptr || entry == own) {
            continue;
        }
        if (Util::CheckHitCol_RangeToMB(pulx, puly, pdrx, pdry, entry)) {
            return true;
        }
    }
    return false;
}

} // namespace

// World y grows upward, so puly is the larger y and pdry the smaller; the corners are used as
// given, without reordering. For an object whose outline runs from x 0 to 40, a range starting at
// pulx 40 misses because 40 < 40 is false, while 39.5 passes that comparison. mb must not be null.
bool Util::CheckHitCol_RangeToMB(float pulx, float puly, float pdrx, float pdry, ManagerBase* mb) {
    const RectF r = SetParameterMBforCol(mb);
    // r holds left, top, right, bottom.
    return pulx < r.drxf && r.ulxf < pdrx && r.dryf < puly && pdry < r.ulyf;
}

// Only mb1 is turned into a range here; the range test builds the outline of mb2 itself. There is
// no identity test, so an object with positive width and height overlaps itself.
bool Util::CheckHitCol_MBtoMB(ManagerBase* mb1, ManagerBase* mb2) {
    const RectF r = SetParameterMBforCol(mb1);
    return CheckHitCol_RangeToMB(r.ulxf, r.ulyf, r.drxf, r.dryf, mb2);
}

// Each flag opens one kind. The sixteen flags are adjacent bools, so a swapped pair still compiles
// and silently tests the wrong kind; keep their order in step with the column header above the
// wrappers. With all flags false the result is false.
bool Util::CheckHitCol(float pulx, float puly, float pdrx, float pdry, ManagerBase* own, bool block, bool box,
                       bool trap, bool cannon, bool bullet, bool floatFloor, bool lift, bool jumpRamp,
                       bool lever, bool leverFloor, bool switchOnGround, bool switchUpperParts,
                       bool deviceDoor, bool conveyor, bool goalDoor, bool player) {
    // Short-circuiting ends the search at the first list that hits, and the flag stands left of
    // each call so that a disabled list is not walked.
    if ((block && AnyInListOverlaps(gm->blockManagerList, pulx, puly, pdrx, pdry, own)) ||
        (box && AnyInListOverlaps(gm->boxManagerList, pulx, puly, pdrx, pdry, own)) ||
        (trap && AnyInListOverlaps(gm->trapManagerList, pulx, puly, pdrx, pdry, own)) ||
        (cannon && AnyInListOverlaps(gm->cannonManagerList, pulx, puly, pdrx, pdry, own)) ||
        (bullet && AnyInListOverlaps(gm->bulletManagerList, pulx, puly, pdrx, pdry, own)) ||
        (floatFloor && AnyInListOverlaps(gm->floatFloorManagerList, pulx, puly, pdrx, pdry, own)) ||
        (lift && AnyInListOverlaps(gm->liftManagerList, pulx, puly, pdrx, pdry, own)) ||
        (jumpRamp && AnyInListOverlaps(gm->jumpRampManagerList, pulx, puly, pdrx, pdry, own)) ||
        (lever && AnyInListOverlaps(gm->leverManagerList, pulx, puly, pdrx, pdry, own)) ||
        (leverFloor && AnyInListOverlaps(gm->leverFloorManagerList, pulx, puly, pdrx, pdry, own)) ||
        (switchOnGround && AnyInListOverlaps(gm->switchOnGroundManagerList, pulx, puly, pdrx, pdry, own)) ||
        (switchUpperParts &&
         AnyInListOverlaps(gm->switchUpperPartsManagerList, pulx, puly, pdrx, pdry, own)) ||
        (deviceDoor && AnyInListOverlaps(gm->deviceDoorManagerList, pulx, puly, pdrx, pdry, own)) ||
        (conveyor && AnyInListOverlaps(gm->conveyorManagerList, pulx, puly, pdrx, pdry, own))) {
        return true;
    }
    // The goal door and the player are single objects rather than lists, so the null and own
    // checks that AnyInListOverlaps makes per entry are repeated here by hand.
    ManagerBase* goal = gm->goalDoorManager;
    if (goalDoor && goal != nullptr && goal != own && CheckHitCol_RangeToMB(pulx, puly, pdrx, pdry, goal)) {
        return true;
    }
    ManagerBase* thePlayer = gm->playerManager;
    // As the last kind tested, the player's result can be returned directly. A further kind added
    // after this block would be skipped whenever the player is tested.
    if (player && thePlayer != nullptr && thePlayer != own) {
        return CheckHitCol_RangeToMB(pulx, puly, pdrx, pdry, thePlayer);
    }
    return false;
}

// mb supplies the rectangle and own only the exclusion; the two are not linked. Passing a listed
// box as mb to the box test with a null own makes the box hit itself, so testing an object against
// its own kind means passing it twice.
bool Util::CheckHitCol(ManagerBase* mb, RangeToTest test, ManagerBase* own) {
    const RectF r = SetParameterMBforCol(mb);
    return test(r.ulxf, r.ulyf, r.drxf, r.dryf, own);
}

// clang-format off
//                                                                                                                                                    block  box    trap   cannon bullet floatF lift   jumpR  lever  leverF swOnG  swUp   door   conv   goal   player
bool Util::CheckHitCol_RangeToBlock(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, true,  false, false, false, false, false, false, false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToBox(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, true,  false, false, false, false, false, false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToTrap(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, false, true,  false, false, false, false, false, false, false, false, false, false, false, false, false); }
// Shot switches on the cannon flag, so this walks cannonManagerList; the bullet list has its own
// wrapper.
bool Util::CheckHitCol_RangeToShot(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, false, false, true,  false, false, false, false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToBullet(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, false, false, false, true,  false, false, false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToFloatFloor(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, false, false, false, false, true,  false, false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToLift(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, false, false, false, false, false, true,  false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToGoalDoor(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, false, false, false, false, false, false, false, false, false, false, false, false, false, true,  false); }
bool Util::CheckHitCol_RangeToPlayer(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, true); }
// The combined wrappers set several flags in one call, so the kinds are tried in the order of
// CheckHitCol and the same own is excluded from all of them.
bool Util::CheckHitCol_RangeToBlockBox(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, true,  true,  false, false, false, false, false, false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToBlockBoxPlayer(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, true,  true,  false, false, false, false, false, false, false, false, false, false, false, false, false, true); }
bool Util::CheckHitCol_RangeToBlockBoxLift(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, true,  true,  false, false, false, false, true,  false, false, false, false, false, false, false, false, false); }
bool Util::CheckHitCol_RangeToBlockBoxLiftPlayer(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, true,  true,  false, false, false, false, true,  false, false, false, false, false, false, false, false, true); }
bool Util::CheckHitCol_RangeToBlockBoxFloatFloorLift(float pulx, float puly, float pdrx, float pdry, ManagerBase* own) { return CheckHitCol(pulx, puly, pdrx, pdry, own, true,  true,  false, false, false, true,  true,  false, false, false, false, false, false, false, false, false); }

// The MBto wrappers hand a RangeTo wrapper to the RangeToTest overload, so the flags for a kind
// are set in one place.
bool Util::CheckHitCol_MBtoBlock(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToBlock, own); }
bool Util::CheckHitCol_MBtoBox(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToBox, own); }
bool Util::CheckHitCol_MBtoTrap(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToTrap, own); }
bool Util::CheckHitCol_MBtoShot(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToShot, own); }
bool Util::CheckHitCol_MBtoFloatFloor(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToFloatFloor, own); }
bool Util::CheckHitCol_MBtoLift(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToLift, own); }
bool Util::CheckHitCol_MBtoGoalDoor(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToGoalDoor, own); }
bool Util::CheckHitCol_MBtoPlayer(ManagerBase* mb, ManagerBase* own) { return CheckHitCol(mb, &CheckHitCol_RangeToPlayer, own); }
// clang-format on
