#pragma once
// Fixed terrain: a brick block of one of the 19 shapes.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class BlockManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
};
