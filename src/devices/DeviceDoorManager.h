#pragma once
// A door that slides open while a switch is pressed.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class DeviceDoorManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;

    void DeviceDoorCalc();
};
