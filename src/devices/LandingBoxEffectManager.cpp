#include "devices/LandingBoxEffectManager.h"

#include "content/Pictures.h"
#include "engine/Engine.h"
#include "player/FlipBook.h"
#include "scene/GameManager.h"

void LandingBoxEffectManager::Awake() {
    // The generic template fills only a list named `sprites`; this one has its own name.
    spriteLandingEffect = content::PictureList("effect.landing");
}

namespace {
constexpr FlipBookStep FRAMES[] = {{0, 0}, {1, 1}, {3, 2}, {5, 3}, {7, 4}, {9, 5}, {11, 6}, {13, 7}};
} // namespace

void LandingBoxEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    StepFlipBook(gameObject, sprite, spriteLandingEffect, FRAMES, 15, count);
    ++count;
}
