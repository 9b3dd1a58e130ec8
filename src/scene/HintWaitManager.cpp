/*
 * Counts updates while the shared adLoad flag is set; clearing the flag restarts the count and
 * locks the button.
 */
#include "scene/HintWaitManager.h"

bool HintWaitManager::adLoad = false;

void HintWaitManager::Update() {
    if (adLoad) {
        count += 1;
    } else {
        count = 0;
        if (button != nullptr) {
            button->interactable = false;
        }
    }
    if (count >= UNLOCK_FRAMES && button != nullptr) {
        button->interactable = true;
    }
}
