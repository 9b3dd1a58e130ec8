#pragma once
// The puff behind the character as a punch sets off; it follows the character and lasts 11 steps.
// Stands still while the game is paused.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class GameManager;

class PunchSmokeEffectManager : public engine::Behaviour {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    float playerDir = 1;

    void Update() override;

private:
    int count = 0;
};
