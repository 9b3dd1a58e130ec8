#pragma once
// A conveyor belt: a loose object that carries what stands on it.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class ConveyorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
};
