/*
 * Shows picture count / 2 on each even count from 0 to 14, then destroys its object at 16; a pause
 * holds the count.
 */
#include "backdrop/ShootingStarManager.h"

#include "engine/Engine.h"
#include "scene/GameManager.h"

void ShootingStarManager::Update() {
    if (GameManager::pause) {
        return;
    }
    if (count == 16) {
        engine::Engine::Get().world.Destroy(gameObject);
    } else if (count % 2 == 0 && count < 16) {
        const auto index = static_cast<std::size_t>(count / 2);
        if (sprite != nullptr && index < sprites.size()) {
            sprite->picture = sprites[index];
        }
    }
    ++count;
}
