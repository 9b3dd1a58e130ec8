#pragma once
// A pressure switch standing on the ground; it opens the device doors.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class SwitchOnGroundManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void SwitchOnGroundCalc();
};
