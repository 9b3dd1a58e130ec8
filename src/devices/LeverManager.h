#pragma once
// A lever that a punch switches; it flips the stage-wide lever flag.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class LeverManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    int positionNum = 0;

    void SwitchLever();
    void LeverCalc();
};
