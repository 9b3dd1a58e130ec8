#pragma once
// A pressure switch set into terrain; it opens the device doors.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class SwitchUpperPartsManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    bool buttonOn = false;

    void SwitchUpperPartsCalc();
};
