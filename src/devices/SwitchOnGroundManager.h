#pragma once
// A pressure switch standing on the ground: a small movable base with a spring button on top
// that is in no layer, so whatever moves into it presses it. It opens the device doors.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class SwitchOnGroundManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // index 6 - buttonSpace
    int buttonSpace = 6;                    // button height above the base; public for the state dump
    bool buttonOn = false;

    static constexpr int BUTTON_HEIGHT = 6;

    void SwitchOnGroundCalc();
};
