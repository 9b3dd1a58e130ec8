#pragma once
// A floating one-way ledge: stood on from above, passed from below and the sides.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class FloatFloorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
};
