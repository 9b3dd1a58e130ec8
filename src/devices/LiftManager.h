#pragma once
// A lift that travels between limits around its neutral position, pushing and carrying.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class LiftManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // one per size, chosen by the builder
    float limitLeft = 0;
    float limitRight = 0;
    float limitUp = 0;
    float limitDown = 0;
    float neutralX = 0;
    float neutralY = 0;

    // One pixel of travel; called by GameManager::LiftCalc in group order.
    void LiftCalc();

private:
    bool verticalFlag = false; // decided by the first step that moves up or down, then kept

    void Reverse();
    void KeepWithinLimits();
};
