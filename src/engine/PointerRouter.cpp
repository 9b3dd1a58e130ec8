/*
 * Remembers for each finger which button took its press and the scene load count at that moment,
 * so the later release goes to that same button. Handlers may destroy objects or switch scenes, so
 * StillExists looks the stored pointer up among the live components before it is used again.
 */
#include "engine/PointerRouter.h"

#include "engine/UiLayout.h"
#include "engine/World.h"

namespace engine {

Button* PointerRouter::Down(int finger, Vec2 canvasPoint) {
    Up(finger, canvasPoint); // a lost release of this finger
    Button* button = ButtonAt(world, canvasPoint);
    if (button == nullptr) {
        return nullptr;
    }
    // The count is read before Press, because a handler that loads a scene raises it and so makes
    // this entry stale.
    const Held held{button, world.SceneLoadCount()};
    pressed[finger] = held;
    button->Press();
    return StillExists(held) ? button : nullptr;
}

void PointerRouter::Up(int finger, Vec2 canvasPoint) {
    auto it = pressed.find(finger);
    if (it == pressed.end()) {
        return;
    }
    const Held held = it->second;
    pressed.erase(it);
    // The press may have reloaded the scene; a button that is gone gets no release.
    if (StillExists(held)) {
        held.button->Release(ButtonAt(world, canvasPoint) == held.button);
    }
}

void PointerRouter::CancelAll() {
    // Walks a copy, since a release handler that calls back into the router could change the map
    // under the loop.
    auto held = pressed;
    pressed.clear();
    for (const auto& entry : held) {
        if (StillExists(entry.second)) {
            entry.second.button->Release(false);
        }
    }
}

bool PointerRouter::StillExists(const Held& held) const {
    if (held.sceneLoad != world.SceneLoadCount()) {
        return false;
    }
    for (const auto& obj : world.Objects()) {
        for (const auto& c : obj->Components()) {
            if (c.get() == held.button) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine
