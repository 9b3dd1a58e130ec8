#pragma once
// The blast in front of the character at the moment a punch lands; it follows the character.
// Stands still while the game is paused.

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

#include <vector>

class GameManager;

class PunchBlastEffectManager : public engine::Behaviour {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    float playerDir = 1;

    void Update() override;

private:
    int count = 0;
};
