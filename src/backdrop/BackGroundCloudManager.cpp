/*
 * Shifts its object by speed each unpaused frame and wraps it past the left edge.
 */
#include "backdrop/BackGroundCloudManager.h"

#include "engine/SceneObject.h"
#include "scene/GameManager.h"

void BackGroundCloudManager::Update() {
    if (GameManager::pause) {
        return;
    }
    auto& position = gameObject->transform.position;
    position.x += speed;
    if (position.x <= -640) {
        // Adding the loop length keeps the overshoot, so paired clouds hold their spacing: -640.05
        // becomes 1279.95.
        position.x += 1920;
    }
}
