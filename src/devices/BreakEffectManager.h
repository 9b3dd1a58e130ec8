#pragma once
// The flash where a cannon was knocked off its mount: three pictures over seven steps, then it
// removes itself. It stays where it was made and stands still while the game is paused.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class BreakEffectManager : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void Update() override;

private:
    int count = 0;
};
