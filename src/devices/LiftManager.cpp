/*
 * Moves a lift and everything it pushes by one pixel, or turns it round when the chain is blocked.
 * dir, turn and moveState describe the same heading, so Reverse and KeepWithinLimits change all
 * three together.
 */
#include "devices/LiftManager.h"

#include "physics/Common.h"
#include "world/Util.h"

void LiftManager::LiftCalc() {
    // Must be settled before Reverse runs: on the sideways rule a lift heading down, dir 0, would
    // negate to 0 and never turn.
    if (dir == 2 || dir == 0) {
        verticalFlag = true;
    }
    // The lift heads its own chain, followed by everything it would push.
    Common::InitPushCheckFlag();
    std::vector<ManagerBase*> pushList;
    if (Common::CheckIsPushAndAddPushList(this, this, dir, pushList)) {
        Util::SortListDir(pushList, dir);
        for (ManagerBase* member : pushList) {
            if (verticalFlag) {
                Common::PushBaseObjectVertical(this, member, dir);
            } else {
                Common::PushBaseObjectHorizon(this, member, dir);
            }
        }
    } else {
        // A blocked lift spends this call on turning and does not move until the next.
        Reverse();
    }
    KeepWithinLimits();
}

void LiftManager::Reverse() {
    turn = !turn;
    // Vertically 2 - dir swaps 2 and 0; sideways the sign swaps 1 and -1.
    dir = verticalFlag ? 2 - dir : -dir;
    switch (moveState) {
    case MOVE_STATE::UP:
        moveState = MOVE_STATE::DOWN;
        break;
    case MOVE_STATE::DOWN:
        moveState = MOVE_STATE::UP;
        break;
    case MOVE_STATE::LEFT:
        moveState = MOVE_STATE::RIGHT;
        break;
    case MOVE_STATE::RIGHT:
        moveState = MOVE_STATE::LEFT;
        break;
    default:
        break;
    }
}

// Strict tests after the move: the lift turns only once it stands one pixel beyond a limit.
void LiftManager::KeepWithinLimits() {
    if (X() < neutralX - limitLeft) {
        dir = 1;
        turn = false;
        moveState = MOVE_STATE::RIGHT;
    } else if (X() > neutralX + limitRight) {
        dir = -1;
        turn = true;
        moveState = MOVE_STATE::LEFT;
    }
    if (Y() > neutralY + limitUp) {
        dir = 0;
        turn = true;
        moveState = MOVE_STATE::DOWN;
    } else if (Y() < neutralY - limitDown) {
        dir = 2;
        turn = false;
        moveState = MOVE_STATE::UP;
    }
}
