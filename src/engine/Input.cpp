/*
 * Gathers key events in pending flags between steps, then has BeginStep publish them for one step
 * and clear them.
 */
#include "engine/Input.h"

namespace engine {

void Input::KeyEvent(Key key, bool down) {
    const std::size_t i = Index(key);
    // Only a change counts: a repeated down event for a key already down adds no second press.
    if (down && !rawDown[i]) {
        pendingPress[i] = true;
    } else if (!down && rawDown[i]) {
        pendingRelease[i] = true;
    }
    rawDown[i] = down;
}

void Input::BeginStep() {
    for (std::size_t i = 0; i < N; ++i) {
        pressedThisStep[i] = pendingPress[i];
        releasedThisStep[i] = pendingRelease[i];
        held[i] = rawDown[i];
        pendingPress[i] = false;
        pendingRelease[i] = false;
    }
}

void Input::ReleaseAll() {
    // Going through KeyEvent makes keys that were down report a release at the next step.
    for (std::size_t i = 0; i < N; ++i) {
        KeyEvent(static_cast<Key>(i), false);
    }
}

} // namespace engine
