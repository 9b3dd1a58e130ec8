#pragma once
// Small helpers for the back-end tests: solid pictures with a marker corner and sprites placed in
// the world.

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

#include <string>

namespace sdltest {

constexpr std::uint32_t RED = 0xFFFF0000u;
constexpr std::uint32_t GREEN = 0xFF00FF00u;
constexpr std::uint32_t BLUE = 0xFF0000FFu;
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;
constexpr std::uint32_t BLACK = 0xFF000000u;

// A w x h picture of one colour; the top-left marker x marker block is white.
inline engine::PictureId AddPicture(const std::string& name, int w, int h, std::uint32_t colour,
                                    int marker = 0) {
    engine::Picture p;
    p.name = name;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<std::size_t>(w * h), colour);
    for (int y = 0; y < marker; ++y) {
        for (int x = 0; x < marker; ++x) {
            p.Set(x, y, WHITE);
        }
    }
    return engine::Engine::Get().pictures.Add(std::move(p));
}

inline engine::SpriteRenderer* AddSprite(const std::string& name, engine::PictureId picture, float x, float y,
                                         const std::string& layer = "Object", int order = 0) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* o = world.CreateObject(name);
    o->transform.position = {x, y, 0};
    auto* s = world.AddComponent<engine::SpriteRenderer>(o);
    s->picture = picture;
    s->sortingLayer = layer;
    s->sortingOrder = order;
    return s;
}

} // namespace sdltest
