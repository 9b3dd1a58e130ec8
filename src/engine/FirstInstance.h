#pragma once
// Controllers that live for the whole run (music, sound, analytics, debug overlay) keep the first
// instance made: it survives every scene load, and a copy that a later scene brings along
// destroys itself at once. `isLoad` is the controller's own static flag.

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

// Answers true when `obj` is the first instance (now kept across loads), false when it is a later
// copy (now on its way out).
inline bool KeepFirstInstance(bool& isLoad, SceneObject* obj) {
    World& world = Engine::Get().world;
    if (isLoad) {
        world.Destroy(obj);
        return false;
    }
    isLoad = true;
    world.DontDestroyOnLoad(obj);
    return true;
}

} // namespace engine
