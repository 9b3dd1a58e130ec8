/*
 * Counts updates and, past the threshold, keeps the button usable.
 */
#include "scene/RetryWaitManager.h"

void RetryWaitManager::Update() {
    if (count >= UNLOCK_FRAMES && button != nullptr) {
        button->interactable = true;
    }
    count += 1;
}
