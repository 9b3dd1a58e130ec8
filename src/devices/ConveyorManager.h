#pragma once
// A conveyor belt: a loose object that carries what stands on it one pixel per sweep.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class ConveyorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // 0 to 2 running right, 3 to 5 running left

    static constexpr int BELT_LOOP_FRAMES = 45;

    void SpriteAnimetion();
    void ConveyorCalc();
};
