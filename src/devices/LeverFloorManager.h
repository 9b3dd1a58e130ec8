#pragma once
// A floor that is solid or open by the stage-wide lever flag.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class LeverFloorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    bool onFlag = false; // solid and in the fixed layer

    void LeverFloorCalc();
};
