/*
 * Moves its object sideways by a frame count; the steps +1, +1 and -2 sum to zero, so the marker
 * never drifts.
 */
#include "backdrop/AttentionHmoveManager.h"

#include "engine/SceneObject.h"
#include "scene/GameManager.h"

void AttentionHmoveManager::Update() {
    if (GameManager::pause) {
        return;
    }
    auto& position = gameObject->transform.position;
    if (count == 20 || count == 40) {
        position.x += 1;
    } else if (count == 60) {
        position.x -= 2;
    }
    count = count >= 60 ? 0 : count + 1;
}
