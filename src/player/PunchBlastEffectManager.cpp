/*
 * Keeps the blast 30 units ahead of the character and 5 below its position, the same offsets
 * PunchAction starts it with, while StepFlipBook changes its pictures by the step count.
 */
#include "player/PunchBlastEffectManager.h"

#include "engine/Engine.h"
#include "player/FlipBook.h"
#include "scene/GameManager.h"

namespace {
constexpr FlipBookStep FRAMES[] = {{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}, {9, 5}};
} // namespace

void PunchBlastEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    if (gm != nullptr && gm->playerManager != nullptr) {
        const PlayerManager* player = gm->playerManager;
        gameObject->transform.position = {player->X() + playerDir * 30, player->Y() - 5, 0};
    }
    StepFlipBook(gameObject, sprite, sprites, FRAMES, 10, count);
    ++count;
}
