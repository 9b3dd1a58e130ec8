/*
 * Finds buttons by object name and presses or releases them. Finding and pressing share one lookup
 * limited to shown objects, while releasing searches on its own, since it wants a button that is
 * already pressed and accepts hidden objects.
 */
#include "engine/sdl/WidgetPress.h"

namespace engine::sdl {

namespace {

ButtonRef Lookup(const World& world, const std::string& name, bool shownOnly) {
    for (const auto& o : world.Objects()) {
        if (o->IsPendingDestroy() || o->name != name || (shownOnly && !o->ActiveInHierarchy())) {
            continue;
        }
        // A matching object without a button does not end the search, as a later one of the same
        // name may carry it.
        if (auto* b = o->GetComponentInChildren<Button>()) {
            return ButtonRef{o.get(), b, world.SceneLoadCount()};
        }
    }
    return {};
}

} // namespace

Button* ButtonRef::Resolve(const World& world) const {
    if (object == nullptr || button == nullptr || sceneLoad != world.SceneLoadCount()) {
        return nullptr;
    }
    // Addresses are compared first, so the held object is dereferenced only once the world is
    // found to still own it.
    for (const auto& o : world.Objects()) {
        if (o.get() == object) {
            return o->IsPendingDestroy()                                ? nullptr
                   : object->GetComponentInChildren<Button>() == button ? button
                                                                        : nullptr;
        }
    }
    return nullptr;
}

ButtonRef FindNamedButton(const World& world, const std::string& name) {
    return Lookup(world, name, true);
}

bool PressNamedButton(World& world, const std::string& name) {
    ButtonRef ref = FindNamedButton(world, name);
    if (ref.button == nullptr || !ref.button->enabled || !ref.button->interactable) {
        return false;
    }
    // A button already held down refuses a second press.
    if (ref.button->pressed) {
        return false;
    }
    ref.button->Press(); // its handler may load a scene and free the button: no use after this
    return true;
}

void ReleaseNamedButton(World& world, const std::string& name) {
    for (const auto& o : world.Objects()) {
        if (o->IsPendingDestroy() || o->name != name) {
            continue;
        }
        // Passes over buttons of that name that are not pressed.
        if (auto* b = o->GetComponentInChildren<Button>(); b != nullptr && b->pressed) {
            b->Release(true);
            return;
        }
    }
}

} // namespace engine::sdl
