/*
 * Moves a bullet one step per call until it hits something, leaves the stage or grows too old,
 * then plays a short burst and destroys it. MainCalc and BreakCalc are told apart by state and
 * share count, which is the flight's age first and the burst's step afterwards.
 */
#include "devices/BulletManager.h"

#include "physics/Common.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "world/Util.h"

namespace {
// A bullet ends more than 32 pixels beyond the left, right or top edge of the stage, or more
// than 8 below its bottom edge (y = -384).
constexpr float OUT_LEFT = -32;
constexpr float OUT_RIGHT = 672;
constexpr float OUT_TOP = 32;
constexpr float OUT_BOTTOM = -392;
constexpr int BURST_END = 6;
} // namespace

void BulletManager::BulletCalc(int listIndex) {
    MainCalc();
    // Run after MainCalc, so the first burst picture appears in the same step as the hit.
    BreakCalc(listIndex);
}

void BulletManager::DestroyBullet() {
    EndFlight();
}

void BulletManager::EndFlight() {
    // Without this reset the burst would start at the flight's age and could miss its steps,
    // including the one that destroys the bullet.
    count = 0;
    state = STATE::BULLET_BREAK;
}

void BulletManager::MainCalc() {
    if (state == STATE::BULLET_BREAK) {
        return;
    }
    switch (moveState) {
    case MOVE_STATE::UP:
        SetPosition(X(), Y() + speed);
        break;
    case MOVE_STATE::DOWN:
        SetPosition(X(), Y() - speed);
        break;
    case MOVE_STATE::LEFT:
        SetPosition(X() - speed, Y());
        break;
    case MOVE_STATE::RIGHT:
        SetPosition(X() + speed, Y());
        break;
    default:
        break;
    }
    // Terrain is tested first, so a bullet touching both terrain and player in one step bursts
    // without a miss.
    if (Util::CheckHitMBFourCorners_FixObject(this, -1)) {
        EndFlight();
    } else if (Util::CheckHitMBFourCorners_Player(this, -1)) {
        if (gm->playerManager != nullptr) {
            gm->playerManager->PlayerMiss();
        }
        EndFlight();
    } else if (X() < OUT_LEFT || X() > OUT_RIGHT || Y() > OUT_TOP || Y() < OUT_BOTTOM) {
        EndFlight();
    } else {
        count += 1;
        if (count == FLIGHT_FRAMES) {
            EndFlight();
        }
    }
}

void BulletManager::BreakCalc(int listIndex) {
    if (state != STATE::BULLET_BREAK) {
        return;
    }
    switch (count) {
    case 0:
        ShowPicture(sprite, sprites, 1);
        break;
    case 2:
        ShowPicture(sprite, sprites, 2);
        break;
    case 4:
        ShowPicture(sprite, sprites, 3);
        break;
    case BURST_END:
        Common::DestroyProcess(this, listIndex);
        // Leaves at once, so that count is not touched after the bullet has been handed over for
        // destruction.
        return;
    default:
        break;
    }
    count += 1;
}
