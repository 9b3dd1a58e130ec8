#pragma once
// A needle trap: touching its marks is a miss for the player.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class TrapManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
};
