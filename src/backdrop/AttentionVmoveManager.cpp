/*
 * Moves its object vertically by a frame count; the steps -1, -1 and +2 sum to zero, so the marker
 * never drifts.
 */
#include "backdrop/AttentionVmoveManager.h"

#include "engine/SceneObject.h"
#include "scene/GameManager.h"

void AttentionVmoveManager::Update() {
    if (GameManager::pause) {
        return;
    }
    auto& position = gameObject->transform.position;
    if (count == 20 || count == 40) {
        position.y -= 1;
    } else if (count == 60) {
        position.y += 2;
    }
    count = count >= 60 ? 0 : count + 1;
}
