/*
 * Steps a star through pictures 0, 1, 2, 1, 0 at counts 0, 4, 8, 12 and 16, then leaves it still
 * until the count wraps after 119.
 */
#include "backdrop/StarManager.h"

#include "engine/Engine.h"
#include "scene/GameManager.h"

void StarManager::Awake() {
    // A random start spreads the twinkles; a star starting past 16 keeps its first look until the
    // wrap.
    count = engine::Engine::Get().random.Range(0, 120);
}

void StarManager::Update() {
    if (GameManager::pause) {
        return;
    }
    int picture = -1;
    switch (count) {
    case 0:
    case 16:
        picture = 0;
        break;
    case 4:
    case 12:
        picture = 1;
        break;
    case 8:
        picture = 2;
        break;
    default:
        break;
    }
    if (picture >= 0 && sprite != nullptr && static_cast<std::size_t>(picture) < sprites.size()) {
        sprite->picture = sprites[static_cast<std::size_t>(picture)];
    }
    count = count >= 119 ? 0 : count + 1;
}
