#pragma once
// The ripple that closes a made box's appearance; it stays where it was made for 13 steps and
// stands still while the game is paused.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class MakeBoxRippleEffectManager : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void Update() override;

private:
    int count = 0;
};
