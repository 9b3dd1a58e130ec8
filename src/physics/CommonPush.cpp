// Push resolution: the chain of things touching one another in the push direction is collected,
// refused whole if any member is wedged against fixed terrain, weighed against the pusher's
// strength, and moved front first one pixel, carrying whatever rides on the moved things. The
// player, lifts and conveyors push under slightly different rules.

#include "physics/Common.h"
#include "scene/GameManager.h"
#include "world/Util.h"

namespace {

// Pushers at this strength never weigh what they push.
constexpr float UNSTOPPABLE_PUSH_POWER = 999;

bool IsVertical(float pushDir) {
    return pushDir == 0 || pushDir == 2;
}

// Every object that can be marked in a push: the five movable kinds, lifts and the player.
template <class Clear> void ForEachPushable(GameManager* gm, Clear clear) {
    for (ManagerBase* mb : gm->boxManagerList) {
        clear(mb);
    }
    for (ManagerBase* mb : gm->liftManagerList) {
        clear(mb);
    }
    for (ManagerBase* mb : gm->jumpRampManagerList) {
        clear(mb);
    }
    for (ManagerBase* mb : gm->switchOnGroundManagerList) {
        clear(mb);
    }
    for (ManagerBase* mb : gm->conveyorManagerList) {
        clear(mb);
    }
    if (gm->playerManager != nullptr) {
        clear(gm->playerManager);
    }
}

void MarkMoved(ManagerBase* own, ManagerBase* target) {
    target->pushObjectCalcFlag = true;
    if (own->type == TYPE::CONVEYOR && target->type == TYPE::CONVEYOR) {
        target->conveyorPushBaseFlag = true;
    }
}

} // namespace

bool Common::PushAction(ManagerBase* own, float pushDir) {
    InitPushCheckFlag();
    InitPushObjectCalcFlag();
    const std::vector<ManagerBase*> touching = Util::GetHitMBdirObjectList_ObjectPlayer(own, pushDir, -1);
    std::vector<ManagerBase*> chain;
    for (ManagerBase* it : touching) {
        if (!CheckIsPushAndAddPushList(own, it, pushDir, chain)) {
            return false;
        }
    }
    Util::SortListDir(chain, pushDir);
    if (!IsVertical(pushDir) && own->pushPower < UNSTOPPABLE_PUSH_POWER) {
        float totalWeight = 0;
        for (ManagerBase* member : chain) {
            GetTotalWeight(member, totalWeight);
        }
        if (totalWeight > own->pushPower) {
            return false;
        }
    }
    if (pushDir == -1 || pushDir == 1) {
        for (ManagerBase* member : chain) {
            PushBaseObjectHorizon(own, member, pushDir);
        }
        return true;
    }
    for (ManagerBase* member : chain) {
        PushBaseObjectVertical(own, member, pushDir);
    }
    return true;
}

void Common::InitPushCheckFlag() {
    ForEachPushable(gm, [](ManagerBase* mb) {
        mb->checkIsPushAndAddListFlag = false;
        mb->getTotalWeightFlag = false;
    });
}

void Common::InitPushObjectCalcFlag() {
    ForEachPushable(gm, [](ManagerBase* mb) { mb->pushObjectCalcFlag = false; });
}

void Common::InitConveyorPushBaseFlag() {
    ForEachPushable(gm, [](ManagerBase* mb) { mb->conveyorPushBaseFlag = false; });
}

bool Common::CheckIsPushAndAddPushList(ManagerBase* own, ManagerBase* target, float pushDir,
                                       std::vector<ManagerBase*>& pushList) {
    if (target->checkIsPushAndAddListFlag) {
        return true;
    }
    // Wedged against fixed terrain: nothing of the chain may move.
    if (Util::CheckHitMBdir_Fix(target, pushDir, -1)) {
        return false;
    }
    // The player pushes only things that stand.
    if (own->type == TYPE::PLAYER && !target->onGround) {
        return false;
    }
    // A descending lift cannot press a thing through a floating floor.
    if (pushDir == 0 && own->type == TYPE::LIFT && target != own &&
        Util::CheckHitMBdir_BFloor(target, 0, -1)) {
        return false;
    }
    pushList.push_back(target);
    target->checkIsPushAndAddListFlag = true;
    for (ManagerBase* next : Util::GetHitMBdirObjectList_ObjectPlayer(target, pushDir, -1)) {
        if (!CheckIsPushAndAddPushList(own, next, pushDir, pushList)) {
            return false;
        }
    }
    return true;
}

void Common::GetTotalWeight(ManagerBase* mb, float& totalWeight) {
    if (mb->getTotalWeightFlag) {
        return;
    }
    totalWeight += mb->weight;
    mb->getTotalWeightFlag = true;
    for (ManagerBase* thing : Util::GetHitMBdirObjectList_ObjectPlayer(mb, 2, -1)) {
        // Counted only when it rests entirely on things already weighed.
        bool restsOnWeighed = true;
        for (ManagerBase* base : Util::GetHitMBdirObjectList_FixObjectBFloor(thing, 0, -1)) {
            if (!base->getTotalWeightFlag) {
                restsOnWeighed = false;
                break;
            }
        }
        if (restsOnWeighed) {
            GetTotalWeight(thing, totalWeight);
        }
    }
}

void Common::PushBaseObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir) {
    if (target->pushObjectCalcFlag) {
        return;
    }
    // Riders are taken before the move, while they still stand on it.
    std::vector<ManagerBase*> riders = Util::GetHitMBdirObjectList_ObjectPlayer(target, 2, -1);
    Util::SortListDir(riders, pushDir);
    Util::UpdateMapPassMBdirMove(target, pushDir, false);
    MarkMoved(own, target);
    for (ManagerBase* rider : riders) {
        PutOnObjectHorizon(own, rider, pushDir);
    }
}

void Common::PutOnObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir) {
    if (target->pushObjectCalcFlag) {
        return;
    }
    std::vector<ManagerBase*> ahead;
    bool shovePlayer = false;
    if (own->type == TYPE::PLAYER) {
        // Something in front holds the rider back; its base slides away beneath it.
        if (Util::CheckHitMBdir_FixObject(target, pushDir, -1)) {
            return;
        }
    } else if (own->type == TYPE::LIFT || own->type == TYPE::CONVEYOR) {
        if (Util::CheckHitMBdir_Fix(target, pushDir, -1)) {
            return;
        }
        // Loose things in the air ahead are shoved along; anything standing stops the rider.
        ahead = Util::GetHitMBdirObjectList_Object(target, pushDir, -1);
        for (ManagerBase* it : ahead) {
            if (it->onGround || Util::CheckHitMBdir_FixObjectPlayer(it, pushDir, -1)) {
                return;
            }
        }
        if (Util::CheckHitMBdir_Player(target, pushDir, -1)) {
            if (Util::CheckHitMBdir_FixObject(gm->playerManager, pushDir, -1)) {
                return;
            }
            shovePlayer = true;
        }
    }
    // A rider resting partly on something that stays, stays too.
    for (ManagerBase* base : Util::GetHitMBdirObjectList_FixObjectBFloor(target, 0, -1)) {
        if (!base->pushObjectCalcFlag) {
            return;
        }
    }
    // Shoved things are not marked as moved and carry nothing.
    for (ManagerBase* it : ahead) {
        Util::UpdateMapPassMBdirMove(it, pushDir, false);
    }
    if (shovePlayer) {
        Util::UpdateMapPassMBdirMove_Player(gm->playerManager, pushDir, false);
    }
    std::vector<ManagerBase*> riders = Util::GetHitMBdirObjectList_ObjectPlayer(target, 2, -1);
    Util::SortListDir(riders, pushDir);
    Util::UpdateMapPassMBdirMove(target, pushDir, false);
    MarkMoved(own, target);
    // Stacks are carried to any height.
    for (ManagerBase* rider : riders) {
        PutOnObjectHorizon(own, rider, pushDir);
    }
}

void Common::PushBaseObjectVertical(ManagerBase* own, ManagerBase* target, float pushDir) {
    if (pushDir == 0) {
        if (target->pushObjectCalcFlag) {
            return;
        }
        std::vector<ManagerBase*> riders = Util::GetHitMBdirObjectList_ObjectPlayer(target, 2, -1);
        Util::SortListDir(riders, 0);
        Util::UpdateMapPassMBdirMove(target, 0, false);
        target->pushObjectCalcFlag = true;
        for (ManagerBase* rider : riders) {
            PutOnObjectVertical(own, rider);
        }
    } else if (pushDir == 2) {
        // Everything standing on a rising member is itself in the chain, ordered top first.
        Util::UpdateMapPassMBdirMove(target, 2, false);
    }
}

void Common::PutOnObjectVertical(ManagerBase* own, ManagerBase* target) {
    if (target->pushObjectCalcFlag) {
        return;
    }
    // Held up by something else.
    if (Util::CheckHitMBdir_FixObjectBFloor(target, 0, -1)) {
        return;
    }
    // The player beneath is pressed down first, if it can go.
    if (Util::CheckHitMBdir_Player(target, 0, -1) &&
        !Util::UpdateMapPassMBdirMove_Player(gm->playerManager, 0, true)) {
        return;
    }
    std::vector<ManagerBase*> riders = Util::GetHitMBdirObjectList_ObjectPlayer(target, 2, -1);
    Util::SortListDir(riders, 0);
    Util::UpdateMapPassMBdirMove(target, 0, false);
    target->pushObjectCalcFlag = true;
    for (ManagerBase* rider : riders) {
        PutOnObjectVertical(own, rider);
    }
}
