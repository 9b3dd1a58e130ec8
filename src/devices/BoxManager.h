#pragma once
// A wooden, iron, half or made box: falls, is pushed and carried, and may be broken.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class BoxManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void BreakBox();
};
