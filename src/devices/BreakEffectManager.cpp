/*
 * Hands StepFlipBook the frame table and a count that starts at zero and stands still during a
 * pause.
 */
#include "devices/BreakEffectManager.h"

#include "engine/Engine.h"
#include "player/FlipBook.h"
#include "scene/GameManager.h"

namespace {
constexpr FlipBookStep FRAMES[] = {{0, 0}, {2, 1}, {4, 2}};
} // namespace

void BreakEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    StepFlipBook(gameObject, sprite, sprites, FRAMES, 6, count);
    ++count;
}
