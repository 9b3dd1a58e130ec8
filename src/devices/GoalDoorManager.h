#pragma once
// The goal door of the stage.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class GoalDoorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
};
