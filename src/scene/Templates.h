#pragma once
// Templates: the factories that make every scene object of a kind the same way: a named object
// with a sprite renderer on the given sorting layer and the kind's controller holding its picture
// list. Picture lists are registered by content::LoadPictures under these names:
//   block 19, box 4, trap 2, cannon 3, cannon.broken 3, bullet 4, floatFloor 12, lift 3,
//   conveyor 6, jumpRamp 14, lever 5, leverFloor 2, switchOnGround 7, switchUpperParts 5,
//   deviceDoor 32, goalDoor 2, debris 5, effect.landing 8, effect.break 3, effect.punchSmoke 5,
//   effect.punchBlast 6, effect.punchHit 3, effect.makeBoxShow 6, effect.makeBoxRipple 6,
//   player.stand 1, player.walk 6, player.jump 1, player.fall 1, player.pushTop 6,
//   player.pushMiddle 6, player.pushBottom 6, player.punch 3, player.makeBox 4, player.miss 1,
//   player.clear 11, cloud 8, star 3, shootingStar 8.

#include "content/Pictures.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

#include <string>

namespace Templates {

// Makes `name` at (x, y, 0) with a sprite renderer and a controller T. When T has `sprite` it is
// given the renderer; when it has `sprites` it is given the picture list `listName`.
template <class T>
T* Instantiate(const std::string& name, const std::string& listName, const std::string& sortingLayer,
               int sortingOrder, float x, float y) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject(name);
    obj->transform.position = {x, y, 0};
    auto* renderer = world.AddComponent<engine::SpriteRenderer>(obj);
    renderer->sortingLayer = sortingLayer;
    renderer->sortingOrder = sortingOrder;
    const auto& list = content::PictureList(listName);
    if (!list.empty()) {
        renderer->picture = list.front();
    }
    T* controller = world.AddComponent<T>(obj);
    if constexpr (requires { controller->sprite; }) {
        controller->sprite = renderer;
    }
    if constexpr (requires { controller->sprites; }) {
        controller->sprites = list;
    }
    return controller;
}

} // namespace Templates
