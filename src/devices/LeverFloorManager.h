#pragma once
// A floor that is solid or open by the stage-wide lever flag.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class LeverFloorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // 0 solid, 1 open
    bool onFlag = false;                    // public so that the state dump can show it

    void LeverFloorCalc();
};
