#pragma once
// A lift that travels between limits around its neutral position, pushing and carrying.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class LiftManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    float limitLeft = 0;
    float limitRight = 0;
    float limitUp = 0;
    float limitDown = 0;
    float neutralX = 0;
    float neutralY = 0;
};
