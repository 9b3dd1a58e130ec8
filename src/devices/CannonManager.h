#pragma once
// A cannon on a wall, floor or ceiling that fires slow bullets.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class CannonManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    std::vector<engine::PictureId> breakSprites; // knocked off: 0 floor and ceiling, 1 and 2 walls

    void CannonCalc(int listIndex);
    void BreakCannon(bool turn);
};
