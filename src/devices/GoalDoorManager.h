#pragma once
// The goal door of the stage: motionless; the player touching it clears the stage.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class GoalDoorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // 0 for the play stages, 1 for the final stage
};
