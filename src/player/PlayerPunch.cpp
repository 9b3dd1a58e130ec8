// The punch: an 11-frame lunge that breaks wooden boxes, knocks cannons off and throws levers
// within a small reach in front of the character.

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "player/PunchBlastEffectManager.h"
#include "player/PunchHitEffectManager.h"
#include "player/PunchSmokeEffectManager.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

// Moves one pixel at a time and gives up at the first blocked one, so the character stops right
// against an obstacle. An unhindered punch advances 1 + 3 + 2 + 1 = 7 pixels.
void PlayerManager::LungeForward(int pixels) {
    for (int i = 0; i < pixels; ++i) {
        if (!Util::UpdateMapPassMBdirMove_Player(this, dir, true)) {
            return;
        }
    }
}

// Runs one count per step, 0 to 10. Counts 5 to 9 only let time pass, and count 10 returns before
// the increment so that the next punch starts at 0.
void PlayerManager::PunchAction() {
    switch (punchCount) {
    case 0:
        // Drops a running jump and the late jump. canPunch stays off at least until PunchHit finds
        // a floor at count 2.
        airJumpNum = 0;
        addPower = 0;
        state = STATE::PLAYER_PUNCH;
        canPunch = false;
        break;
    case 1: {
        auto* smoke =
            Templates::Instantiate<PunchSmokeEffectManager>("PunchSmokeEffect", "effect.punchSmoke", "Object",
                                                            EFFECT_SORTING_ORDER, X() + dir * -20, Y() - 8);
        // The puff is mirrored against the punch direction, while the blast below is scaled along
        // it.
        smoke->gameObject->transform.scale = {-dir, 1};
        smoke->gm = gm;
        smoke->playerDir = dir;
        LungeForward(1);
        break;
    }
    case 2: {
        if (SoundManager::sounds != nullptr) {
            SoundManager::PlayOneShot(SoundManager::sounds->punchSE);
        }
        const float ex = X() + dir * 30;
        const float ey = Y() - 5;
        auto* blast = Templates::Instantiate<PunchBlastEffectManager>("PunchBlastEffect", "effect.punchBlast",
                                                                      "Object", EFFECT_SORTING_ORDER, ex, ey);
        blast->gameObject->transform.scale = {dir, 1};
        blast->gm = gm;
        blast->playerDir = dir;
        LungeForward(3);
        PunchHit(ex, ey);
        break;
    }
    case 3:
        LungeForward(2);
        break;
    case 4:
        LungeForward(1);
        break;
    case 10:
        state = onGround ? STATE::STAND : STATE::FLOAT;
        punchCount = 0;
        return;
    default:
        break;
    }
    punchCount += 1;
}

// The reach is measured from where the blast was placed, before this step's lunge.
void PlayerManager::PunchHit(float ex, float ey) {
    // The box reaches 15 back towards the character and 5 forward. Facing right at X 100, Y -100,
    // the blast is at 130, -105 and the range is 115 to 135 by -115 to -95; facing left, it is 65
    // to 85 across.
    const float top = ey + PUNCH_HIT_SPACE[0][0];
    const float bottom = ey - PUNCH_HIT_SPACE[0][1];
    const float left = turn ? ex - PUNCH_HIT_SPACE[0][3] : ex - PUNCH_HIT_SPACE[0][2];
    const float right = turn ? ex + PUNCH_HIT_SPACE[0][2] : ex + PUNCH_HIT_SPACE[0][3];
    for (ManagerBase* hit : Util::GetHitRangeObjectList_FixObjectBObj(left, top, right, bottom, -1)) {
        // type and subType decide which class the pointer may be cast to, so they have to be
        // tested before each cast.
        if (hit->type == TYPE::BOX) {
            auto* box = static_cast<BoxManager*>(hit);
            if (box->canBreak) {
                box->BreakBox();
            }
        } else if (hit->type == TYPE::SHOT && hit->subType == SUB_TYPE::SHOT_CANNON) {
            static_cast<CannonManager*>(hit)->BreakCannon(turn);
        } else if (hit->type == TYPE::LEVER) {
            const auto& p = hit->gameObject->transform.position;
            auto* spark = Templates::Instantiate<PunchHitEffectManager>(
                "PunchHitEffect", "effect.punchHit", "Object", EFFECT_SORTING_ORDER, p.x, p.y);
            // Instantiate places the spark by x and y only, so the lever's depth is copied
            // separately.
            spark->gameObject->transform.position.z = p.z;
            static_cast<LeverManager*>(hit)->SwitchLever();
        }
    }
    // Direction 0 is down. With a floor underfoot a fresh press can cut this punch short and start
    // another; in the air, canPunch stays off here.
    if (Util::CheckHitMBdir_FixObjectBFloor(this, 0, -1)) {
        canPunch = true;
    }
}
