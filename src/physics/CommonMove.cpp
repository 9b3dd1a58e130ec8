// The gravity step of every loose object, landing with its sound and dust, and removal of
// objects that fall out of the stage. Speeds are single-precision floats throughout: the jump
// profile the stages are built around depends on it.

#include "audio/SoundManager.h"
#include "devices/LandingBoxEffectManager.h"
#include "engine/Engine.h"
#include "physics/Common.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

#include <cmath>

namespace {

// Objects below this height have left the stage for good.
constexpr float OUT_FRAME_Y = -450;
// Landing faster than this (pixels per frame, downward) raises dust.
constexpr float DUST_SPEED = -6;

void MakeLandingDust(float x, float y, bool mirrored) {
    auto* effect = Templates::Instantiate<LandingBoxEffectManager>("LandingBoxEffect", "effect.landing",
                                                                   "Object", 10, x, y);
    if (mirrored) {
        effect->gameObject->transform.scale = {-1, 1};
    }
}

// Removes the entry for mb from its list: at listIndex, where the caller says it is.
template <class List> void RemoveFromList(List& list, ManagerBase* mb, int listIndex) {
    if (listIndex >= 0 && listIndex < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(listIndex)] == mb) {
        list.erase(list.begin() + listIndex);
        return;
    }
    // A stale index must not take another object's entry with it.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == mb) {
            list.erase(it);
            return;
        }
    }
}

template <class Table, class List>
void Unregister(Table& table, List& list, int& count, ManagerBase* mb, int listIndex) {
    if (mb->index >= 0 && mb->index < static_cast<int>(table.size())) {
        table[static_cast<std::size_t>(mb->index)] = nullptr;
    }
    RemoveFromList(list, mb, listIndex);
    --count;
}

} // namespace

void Common::MoveCalc(ManagerBase* mb) {
    AddPowerCalc(mb);
    const float oldX = mb->X();
    const float oldY = mb->Y();
    MovePosition(mb);
    CheckHitGround(mb);
    // The marks stay put for the whole step and move once at its end.
    if (mb->X() != oldX || mb->Y() != oldY) {
        Util::UpdateMapPass(mb, oldX, oldY);
    }
}

void Common::AddPowerCalc(ManagerBase* mb) {
    if (mb->onGround) {
        mb->moveY = 0;
        if (mb->type != TYPE::PLAYER) {
            mb->state = STATE::STOP;
        }
        return;
    }
    if (mb->state != STATE::PLAYER_CLEAR) {
        mb->state = mb->addPower > 0 ? STATE::FLOAT : STATE::FALL;
    }
    mb->addPower = mb->addPower - mb->gravity;
    if (mb->addPower > mb->addPowerMax) {
        mb->addPower = mb->addPowerMax;
    }
    if (mb->addPower < -mb->addPowerMax) {
        mb->addPower = -mb->addPowerMax;
    }
    mb->moveY = std::ceil(mb->addPower);
}

void Common::MovePosition(ManagerBase* mb) {
    if (mb->moveX == 0 && mb->moveY == 0) {
        return;
    }
    if (mb->moveX != 0) {
        const float dir = mb->moveX < 0 ? -1.0f : 1.0f;
        const float steps = std::fabs(mb->moveX);
        for (int k = 0; static_cast<float>(k) < steps; ++k) {
            if (!Util::CheckAndMoveMB(mb, dir, -1)) {
                break;
            }
        }
    }
    if (mb->moveY != 0) {
        const float dir = mb->moveY < 0 ? 0.0f : 2.0f;
        const float steps = std::fabs(mb->moveY);
        for (int k = 0; static_cast<float>(k) < steps; ++k) {
            if (!Util::CheckAndMoveMB(mb, dir, -1)) {
                // A ceiling: start falling at once.
                if (dir == 2) {
                    mb->addPower = -mb->gravity;
                }
                break;
            }
        }
    }
}

void Common::CheckHitGround(ManagerBase* mb) {
    // Its own ID is looked through: after rising, its old marks still lie beneath it.
    if (Util::CheckHitMBdir_FixObjectBFloorPlayer(mb, 0, mb->ID)) {
        mb->canPunch = true;
        if (mb->addPower <= 0 && !mb->onGround) {
            mb->onGround = true;
            mb->airJumpNum = 1;
            mb->notOnGoundConut = 0;
            DisplayOnGroundEffect(mb); // still sees the landing speed
            mb->addPower = 0;
        }
        return;
    }
    // The first frame without support, with no speed yet: drop one pixel at once.
    if (mb->notOnGoundConut == 0 && mb->addPower == 0) {
        Util::MoveMB(mb, 0);
    }
    mb->onGround = false;
    mb->notOnGoundConut += 1;
}

void Common::DisplayOnGroundEffect(ManagerBase* mb) {
    if (mb->type != TYPE::BOX && mb->type != TYPE::CONVEYOR && mb->type != TYPE::JUMP_RAMP) {
        return;
    }
    if (SoundManager::sounds != nullptr) {
        SoundManager::PlayOneShot(SoundManager::sounds->landingBoxSE);
    }
    if (mb->addPower < DUST_SPEED) {
        const float x = mb->X();
        const float y = mb->Y();
        if (mb->subType == SUB_TYPE::BOX_HALF) {
            MakeLandingDust(x - 22, y + 8, true);
            MakeLandingDust(x + 22, y + 8, false);
        } else {
            MakeLandingDust(x - 32, y, true);
            MakeLandingDust(x + 32, y, false);
        }
    }
}

void Common::OutFrameCalc(ManagerBase* mb, int listIndex) {
    if (mb->Y() < OUT_FRAME_Y) {
        Util::UpdateMapPassMBclear_Object(mb);
        DestroyProcess(mb, listIndex);
    }
}

void Common::DestroyProcess(ManagerBase* mb, int listIndex) {
    switch (mb->type) {
    case TYPE::BOX:
        Unregister(gm->boxManager, gm->boxManagerList, gm->boxNum, mb, listIndex);
        break;
    case TYPE::SHOT:
        if (mb->subType == SUB_TYPE::SHOT_CANNON) {
            Unregister(gm->cannonManager, gm->cannonManagerList, gm->cannonNum, mb, listIndex);
        }
        break;
    case TYPE::ENEMY_ATTACK:
        if (mb->subType == SUB_TYPE::ENEMY_ATTACK_BULLET) {
            Unregister(gm->bulletManager, gm->bulletManagerList, gm->bulletNum, mb, listIndex);
        }
        break;
    case TYPE::CONVEYOR:
        Unregister(gm->conveyorManager, gm->conveyorManagerList, gm->conveyorNum, mb, listIndex);
        break;
    case TYPE::JUMP_RAMP:
        Unregister(gm->jumpRampManager, gm->jumpRampManagerList, gm->jumpRampNum, mb, listIndex);
        break;
    case TYPE::SWITCH_ON_GROUND:
        Unregister(gm->switchOnGroundManager, gm->switchOnGroundManagerList, gm->switchOnGroundNum, mb,
                   listIndex);
        break;
    default:
        break;
    }
    // Freed at the end of the frame; it gets no further calls.
    engine::Engine::Get().world.Destroy(mb->gameObject);
}
