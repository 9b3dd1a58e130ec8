#pragma once
// A door that retracts into the ceiling while any switch is pressed and comes down again, without
// pushing, when none is.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class DeviceDoorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // index 32 - (HITSPACE_UP + HITSPACE_DOWN); none when open

private:
    int doorSpeed = 2; // pixels per frame

public:
    static constexpr float BOTTOM_CLOSED = 16;
    static constexpr float BOTTOM_OPEN = -16;

    void DeviceDoorCalc();

private:
    void ShowOpening();
    void MakeSlamDust();
};
