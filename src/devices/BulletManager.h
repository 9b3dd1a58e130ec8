#pragma once
// A cannon bullet: flies at a fractional speed outside the collision layers.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class BulletManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void BulletCalc(int listIndex);
};
