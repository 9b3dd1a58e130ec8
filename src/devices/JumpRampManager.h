#pragma once
// A jump ramp: pressed down by a load and springing back; fully pressed under the player it
// fires, lifting the player 13 pixels in three frames and throwing it upward.

#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class JumpRampManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> sprites; // index 16 - HITSPACE_UP

private:
    bool otherJumpRampExistFlag = false;

public:
    // Public so that the state dump can show the firing sequence.
    bool jumpAnimeFlag = false;
    int jumpAnimeCount = 0;

    static constexpr float FULL_HEIGHT = 16;
    static constexpr float PRESSED_HEIGHT = 3;
    static constexpr float LAUNCH_SPEED_MAX = 8;

    void JumpRampCalc();

private:
    bool isUpCheck();
    bool isDownCheck();
    void RestingCalc();
    // Runs one step of the firing sequence; answers whether the sequence ended.
    bool FiringCalc();
    // Tries `times` rises; answers false at the first failed one.
    bool Rise(int times);
    void Sink();
    void Launch();
    void ShowHeight();
};
