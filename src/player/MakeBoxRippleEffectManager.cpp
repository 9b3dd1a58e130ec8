/*
 * Shows pictures 1 to 5 at counts 2 to 10, then destroys the effect at 12, its thirteenth unpaused
 * update.
 */
#include "player/MakeBoxRippleEffectManager.h"

#include "engine/Engine.h"
#include "player/FlipBook.h"
#include "scene/GameManager.h"

namespace {
constexpr FlipBookStep FRAMES[] = {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}};
} // namespace

void MakeBoxRippleEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    StepFlipBook(gameObject, sprite, sprites, FRAMES, 12, count);
    ++count;
}
