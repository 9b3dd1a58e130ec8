#pragma once
// The puff of dust beside a box, conveyor or jump ramp that lands hard, or a device door that
// slams shut. It stays where its maker put it (the maker mirrors the left-hand one) and destroys
// itself after 16 steps; it stands still while the game is paused.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class LandingBoxEffectManager : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
    // Filled from the "effect.landing" picture list when the effect is created.
    std::vector<engine::PictureId> spriteLandingEffect;

    void Awake() override;
    void Update() override;

private:
    int count = 0;
};
