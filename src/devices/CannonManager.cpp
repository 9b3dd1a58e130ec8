/*
 * Runs a mounted cannon through a repeating firing cycle until BreakCannon knocks it off, after
 * which it flies away diagonally and is destroyed. CannonCalc calls both phases each step and
 * state lets one of them act. They share count, first as the place in the cycle and then as the
 * flight's age. New bullets are entered in the stage's slot array, list and counter.
 */
#include "devices/CannonManager.h"

#include "devices/BreakEffectManager.h"
#include "devices/DeviceSound.h"
#include "physics/Common.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

namespace {
constexpr int FIRE_PERIOD = 60;
constexpr int FIRE_AT = 50;
constexpr int RECOIL_AT = 55;
constexpr int FLIGHT_FRAMES = 120;
constexpr float FLIGHT_STEP = 10;
constexpr float MUZZLE_OFFSET = 8;
constexpr int BROKEN_SORTING_ORDER = 5;
constexpr int BULLET_SORTING_ORDER = 4;
} // namespace

void CannonManager::CannonCalc(int listIndex) {
    MainCalc();
    BreakCalc(listIndex);
}

void CannonManager::MainCalc() {
    if (state == STATE::CANNON_BREAK) {
        return;
    }
    if (count == 0) {
        ShowPicture(sprite, sprites, 0);
    }
    // At the bullet limit the shot is skipped, not delayed: the next chance comes a full cycle of
    // 60 steps later.
    if (count == FIRE_AT && gm->bulletNum < GameManager::BULLET_MAX) {
        Fire();
    }
    if (count == RECOIL_AT) {
        ShowPicture(sprite, sprites, 2);
    }
    // Runs from 0 to 59 and wraps, so the pictures change at 0, 50 and 55.
    count = count + 1 == FIRE_PERIOD ? 0 : count + 1;
}

void CannonManager::Fire() {
    ShowPicture(sprite, sprites, 1);
    // Takes the lowest empty slot; with none empty, the firing picture has been shown but no
    // bullet is made.
    int slot = -1;
    for (int i = 0; i < GameManager::BULLET_MAX; ++i) {
        if (gm->bulletManager[static_cast<std::size_t>(i)] == nullptr) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        return;
    }
    // Bullets leave away from the mount, from the edge of the barrel.
    MOVE_STATE flight = MOVE_STATE::NONE;
    float offsetX = 0;
    float offsetY = 0;
    switch (positionType) {
    case POSITION_TYPE::TOP:
        flight = MOVE_STATE::DOWN;
        offsetY = -MUZZLE_OFFSET;
        break;
    case POSITION_TYPE::BOTTOM:
        flight = MOVE_STATE::UP;
        offsetY = MUZZLE_OFFSET;
        break;
    case POSITION_TYPE::LEFT:
        flight = MOVE_STATE::RIGHT;
        offsetX = MUZZLE_OFFSET;
        break;
    case POSITION_TYPE::RIGHT:
        flight = MOVE_STATE::LEFT;
        offsetX = -MUZZLE_OFFSET;
        break;
    default:
        break;
    }
    auto* bullet = Templates::Instantiate<BulletManager>("Bullet", "bullet", "Object", BULLET_SORTING_ORDER,
                                                         X() + offsetX, Y() + offsetY);
    if (flight != MOVE_STATE::NONE) {
        bullet->moveState = flight;
    }
    bullet->gm = gm;
    bullet->type = TYPE::ENEMY_ATTACK;
    bullet->subType = SUB_TYPE::ENEMY_ATTACK_BULLET;
    ShowPicture(bullet->sprite, bullet->sprites, 0);
    // This is the place in the fixed slot array, which can differ from the bullet's place in
    // bulletManagerList.
    bullet->index = slot;
    bullet->HITSPACE_UP = 5;
    bullet->HITSPACE_DOWN = 5;
    bullet->HITSPACE_LEFT = 5;
    bullet->HITSPACE_RIGHT = 5;
    bullet->weight = 0;
    bullet->speed = bulletSpeed;
    // Array, list and counter are updated together: the limit check in MainCalc reads the counter,
    // while the slot search reads the array.
    gm->bulletManager[static_cast<std::size_t>(slot)] = bullet;
    gm->bulletManagerList.push_back(bullet);
    gm->bulletNum += 1;
}

void CannonManager::BreakCannon(bool turn) {
    PlayDeviceSound(&Sounds::breakCannonSE);
    Templates::Instantiate<BreakEffectManager>("BreakEffect", "effect.break", "Object",
                                               BROKEN_SORTING_ORDER + 1, X(), Y());
    breakTurn = turn;
    state = STATE::CANNON_BREAK;
    // A wall cannon has a knocked-off picture per side; the others mirror one picture.
    if (positionType == POSITION_TYPE::LEFT) {
        ShowPicture(sprite, breakSprites, turn ? 2u : 1u);
    } else if (positionType == POSITION_TYPE::RIGHT) {
        ShowPicture(sprite, breakSprites, turn ? 1u : 2u);
    } else {
        ShowPicture(sprite, breakSprites, 0);
        gameObject->transform.scale.x = turn ? -1.0f : 1.0f;
    }
    // From now on it blocks nothing and cannot be punched again.
    Util::UpdateMapPassMBclear_Fix(this);
    if (sprite != nullptr) {
        sprite->sortingOrder = BROKEN_SORTING_ORDER;
    }
    // The firing cycle may have left any value up to 59 here; starting from 50, say, the flight
    // would last 70 steps instead of 120.
    count = 0;
}

void CannonManager::BreakCalc(int listIndex) {
    if (state != STATE::CANNON_BREAK) {
        return;
    }
    // Moves 10 sideways and 10 up per step, so 120 steps carry it 1200 units each way before it is
    // destroyed.
    SetPosition(X() + (breakTurn ? -FLIGHT_STEP : FLIGHT_STEP), Y() + FLIGHT_STEP);
    count += 1;
    if (count == FLIGHT_FRAMES) {
        Common::DestroyProcess(this, listIndex);
    }
}
