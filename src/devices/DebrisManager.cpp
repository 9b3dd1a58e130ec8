/*
 * Moves a splinter by one frame, taking gravity off addPower before the position uses it; a pause
 * freezes its lifetime as well.
 */
#include "devices/DebrisManager.h"

#include "engine/Engine.h"
#include "scene/GameManager.h"

void DebrisManager::Update() {
    if (GameManager::pause) {
        return;
    }
    addPower = addPower - gravity;
    auto& t = gameObject->transform;
    t.position = {t.position.x + debrisMoveX, t.position.y + addPower, 0};
    t.rotation = t.rotation + rotation;
    ++count;
    if (count == LIFETIME) {
        engine::Engine::Get().world.Destroy(gameObject);
    }
}
