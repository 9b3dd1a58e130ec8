/*
 * Keeps the puff 20 units behind the character and 8 below while its pictures run. The side comes
 * from the stored playerDir, so a later turn does not move it across.
 */
#include "player/PunchSmokeEffectManager.h"

#include "engine/Engine.h"
#include "player/FlipBook.h"
#include "scene/GameManager.h"

namespace {
constexpr FlipBookStep FRAMES[] = {{0, 0}, {1, 1}, {3, 2}, {5, 3}, {7, 4}};
} // namespace

void PunchSmokeEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    if (gm != nullptr && gm->playerManager != nullptr) {
        const PlayerManager* player = gm->playerManager;
        gameObject->transform.position = {player->X() + playerDir * -20, player->Y() - 8, 0};
    }
    StepFlipBook(gameObject, sprite, sprites, FRAMES, 10, count);
    ++count;
}
