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
    int buttonSpace = 6; // button height above the base, 0 (pressed) to 6
    bool buttonOn = false;

    void SwitchOnGroundCalc();
};
