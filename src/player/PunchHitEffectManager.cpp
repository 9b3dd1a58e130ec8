/*
 * Steps the spark's pictures through StepFlipBook by a count that starts at 0 and rises on each
 * unpaused update.
 */
#include "player/PunchHitEffectManager.h"

#include "engine/Engine.h"
#include "player/FlipBook.h"
#include "scene/GameManager.h"

namespace {
constexpr FlipBookStep FRAMES[] = {{0, 0}, {3, 1}, {6, 2}};
} // namespace

void PunchHitEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    StepFlipBook(gameObject, sprite, sprites, FRAMES, 9, count);
    ++count;
}
