#pragma once
// The spark on a lever that a punch has thrown; it stays on the lever for nine steps and stands
// still while the game is paused.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class PunchHitEffectManager : public engine::Behaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void Update() override;

private:
    int count = 0;
};
