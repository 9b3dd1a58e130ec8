#pragma once
// A jump ramp: pressed down by a load and springing back to launch it.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class JumpRampManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites;
    bool otherJumpRampExistFlag = false;
    bool jumpAnimeFlag = false; // the firing sequence runs
    int jumpAnimeCount = 0;     // its step, 0 to 9

    void JumpRampCalc();
};
