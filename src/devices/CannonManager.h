#pragma once
// A cannon on a wall, floor or ceiling that fires slow bullets; a punch knocks it off.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class CannonManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;      // 0 resting, 1 firing, 2 recoil
    std::vector<engine::PictureId> breakSprites; // knocked off: 0 floor and ceiling, 1 and 2 walls

private:
    bool breakTurn = false; // the punching character faced left

public:
    float bulletSpeed = 0.5f;

    void CannonCalc(int listIndex);
    void BreakCannon(bool turn);

private:
    void MainCalc();
    void BreakCalc(int listIndex);
    void Fire();
};
