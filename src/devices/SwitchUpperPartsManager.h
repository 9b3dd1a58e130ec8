#pragma once
// A pressure switch set into terrain: its button sinks, one pixel per frame, under whatever
// stands in it. It opens the device doors.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class SwitchUpperPartsManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // index -11 - HITSPACE_UP; none when fully sunk
    bool buttonOn = false;

    static constexpr float TOP_AT_REST = -11;
    static constexpr float TOP_SUNK = -16;

    void SwitchUpperPartsCalc();
};
