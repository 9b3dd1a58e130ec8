/*
 * Runs a ramp in two modes chosen by jumpAnimeFlag: resting, where it springs up when free and
 * otherwise sinks under its load, and firing, stepped by jumpAnimeCount. Both change the height
 * through isUpCheck and Sink, which keep HITSPACE_UP, the map and the picture together.
 * RestingCalc arms the firing once the ramp is fully pressed under the player; FiringCalc then
 * raises it, calls Launch and wobbles. The frame in which the firing ends goes on into
 * RestingCalc.
 */
#include "devices/JumpRampManager.h"

#include "audio/SoundManager.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "world/Util.h"

#include <algorithm>

namespace {
constexpr int PRESS_STEPS_PER_FRAME = 3;
} // namespace

void JumpRampManager::ShowHeight() {
    ShowPicture(sprite, sprites, static_cast<std::size_t>(FULL_HEIGHT - HITSPACE_UP));
}

// Tries to raise the top by one pixel. At rest, anything found above blocks it, the player
// included; while firing, the player is moved up first, so that the row the ramp then enters is
// free.
bool JumpRampManager::isUpCheck() {
    if (!jumpAnimeFlag) {
        if (Util::CheckHitMBdir_FixObjectPlayer(this, 2, -1)) {
            return false;
        }
    } else {
        if (Util::CheckHitMBdir_FixObject(this, 2, -1)) {
            return false;
        }
        // While firing the ramp lifts the player, as far as the player can rise.
        if (Util::CheckHitMBdir_Player(this, 2, -1) &&
            !Util::UpdateMapPassMBdirMove_Player(gm->playerManager, 2, true)) {
            return false;
        }
    }
    Util::UpdateMapPassMBdir_Object(this, 2);
    HITSPACE_UP += 1;
    ShowHeight();
    return true;
}

// Gives way by one pixel when something above has no firm support elsewhere.
// otherJumpRampExistFlag outlives the call, so a later step of the same frame sinks again even
// with nothing left touching the ramp; RestingCalc clears it before the first step.
bool JumpRampManager::isDownCheck() {
    const std::vector<ManagerBase*> above = Util::GetHitMBdirObjectList_ObjectPlayer(this, 2, -1);
    if (above.empty() && !otherJumpRampExistFlag) {
        return false;
    }
    std::vector<ManagerBase*> pressList;
    for (ManagerBase* thing : above) {
        bool supportedElsewhere = false;
        bool onOtherRamp = false;
        for (ManagerBase* under : Util::GetHitMBdirObjectList_FixObjectBFloorPlayer(thing, 0, ID)) {
            // A ramp already at its pressed height of 3 sinks no further, so it counts as firm
            // ground.
            if (under->type != TYPE::JUMP_RAMP || under->HITSPACE_UP == PRESSED_HEIGHT) {
                supportedElsewhere = true;
            } else {
                onOtherRamp = true;
            }
        }
        if (supportedElsewhere) {
            continue;
        }
        if (onOtherRamp) {
            // A thing shared with another springy ramp lets both sink and follows by gravity.
            otherJumpRampExistFlag = true;
            continue;
        }
        pressList.push_back(thing);
    }
    if (otherJumpRampExistFlag || !pressList.empty()) {
        // The ramp gives up its top row first; only then is there room for the things to move down
        // into.
        Sink();
    }
    for (ManagerBase* thing : pressList) {
        if (thing->type == TYPE::PLAYER) {
            Util::UpdateMapPassMBdirMove_Player(thing, 0, false);
        } else {
            Util::UpdateMapPassMBdirMove_Object(thing, 0, false);
        }
    }
    return true;
}

void JumpRampManager::Sink() {
    Util::UpdateMapPassMBdirInnerClear_Object(this, 2);
    HITSPACE_UP -= 1;
    ShowHeight();
}

void JumpRampManager::JumpRampCalc() {
    if (jumpAnimeFlag) {
        if (!FiringCalc()) {
            return;
        }
        jumpAnimeFlag = false;
    }
    RestingCalc();
}

void JumpRampManager::RestingCalc() {
    PlayerManager* player = gm->playerManager;
    if (HITSPACE_UP == PRESSED_HEIGHT && player != nullptr && Util::CheckHitMBdir_Player(this, 2, -1) &&
        !Util::CheckHitMBdir_FixObject(this, 2, -1) && !Util::CheckHitMBdir_FixObject(player, 2, -1)) {
        // Armed: the firing starts in the next frame.
        jumpAnimeCount = 0;
        jumpAnimeFlag = true;
        return;
    }
    if (HITSPACE_UP < FULL_HEIGHT) {
        bool rose = false;
        for (int i = 0; i < PRESS_STEPS_PER_FRAME && HITSPACE_UP < FULL_HEIGHT; ++i) {
            // isUpCheck stands first so that an earlier success does not short-circuit the
            // remaining steps.
            rose = isUpCheck() || rose;
        }
        // A ramp that rose does not also sink in the same frame.
        if (rose) {
            return;
        }
    }
    if (HITSPACE_UP <= PRESSED_HEIGHT) {
        return;
    }
    otherJumpRampExistFlag = false;
    for (int i = 0; i < PRESS_STEPS_PER_FRAME && HITSPACE_UP > PRESSED_HEIGHT; ++i) {
        if (!isDownCheck()) {
            break;
        }
    }
}

bool JumpRampManager::Rise(int times) {
    for (int i = 0; i < times; ++i) {
        // A step at full height counts as done, so only a blocked rise makes the sequence fail.
        if (HITSPACE_UP < FULL_HEIGHT && !isUpCheck()) {
            return false;
        }
    }
    return true;
}

// From the fully pressed height the three rising steps add 3 + 4 + 6 = 13 pixels, bringing the
// ramp to its full height at the launch; then it wobbles -2, +2, -1, +1, -1, +1.
bool JumpRampManager::FiringCalc() {
    switch (jumpAnimeCount) {
    case 0:
    case 1:
        if (!Rise(jumpAnimeCount == 0 ? 3 : 4)) {
            Launch();
            return true;
        }
        break;
    case 2: {
        // The launch is due whether or not all six rises succeed, so the result is kept and tested
        // afterwards.
        const bool rose = Rise(6);
        Launch();
        if (!rose) {
            return true;
        }
        break;
    }
    case 3:
        Sink();
        Sink();
        break;
    case 4:
        if (!Rise(2)) {
            return true;
        }
        break;
    case 5:
    case 7:
        Sink();
        break;
    case 6:
    case 8:
        if (!Rise(1)) {
            return true;
        }
        break;
    default:
        return true;
    }
    jumpAnimeCount += 1;
    return false;
}

void JumpRampManager::Launch() {
    PlayerManager* player = gm->playerManager;
    if (player == nullptr || !Util::CheckHitMBdir_Player(this, 2, -1)) {
        return;
    }
    player->state = STATE::STAND;
    player->InitActionCount();
    // The ramp's own clip, not a one-shot: a quick second launch restarts the sound.
    if (SoundManager::sounds != nullptr && SoundManager::audioSourceSound != nullptr) {
        SoundManager::audioSourceSound->clip = SoundManager::sounds->jumpRampJumpSE;
        SoundManager::audioSourceSound->Play();
    }
    player->airJumpNum -= 1;
    player->onGround = false;
    // At full height 16 - 2 = 14 is capped to 8; a rise stopped at height 6 throws with only 4.
    player->addPower = std::min(HITSPACE_UP - 2, LAUNCH_SPEED_MAX);
}
