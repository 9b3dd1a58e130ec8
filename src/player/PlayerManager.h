#pragma once
// The player character: its state machine, walking, jumping, pushing, miss and clear, and its
// two actions (punch and box making), which live in their own files beside this one.

#include "engine/Color.h"
#include "engine/SpriteRenderer.h"
#include "world/ManagerBase.h"

#include <vector>

class PlayerManager : public ManagerBase {
public:
    GameManager* gm = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::PictureId> spriteStand;
    std::vector<engine::PictureId> spriteWalk;
    std::vector<engine::PictureId> spriteJump;
    std::vector<engine::PictureId> spriteFall;
    std::vector<engine::PictureId> spritePushTop;
    std::vector<engine::PictureId> spritePushMiddle;
    std::vector<engine::PictureId> spritePushBottom;
    std::vector<engine::PictureId> spritePunch;
    std::vector<engine::PictureId> spriteMakeBox;
    std::vector<engine::PictureId> spriteMiss;
    std::vector<engine::PictureId> spriteClear;

    void PlayerCalc();
    void PlayerMiss();
    // Ends a running punch or box making (a jump ramp's launch).
    void InitActionCount();

    // The made box's tint: cyan on the night stages (14 on), green before.
    static engine::Color MadeBoxColor(int stageNo, int alpha);

    // Read by tests and the debug overlay.
    int WalkCount() const { return walkCount; }
    int PunchCount() const { return punchCount; }
    int MakeBoxCount() const { return makeBoxCount; }
    int ClearCount() const { return clearCount; }
    float MakeBoxAdjust() const { return makeBoxAdjust; }

    static constexpr int BOX_SORTING_ORDER = 2;     // with the other loose objects
    static constexpr int EFFECT_SORTING_ORDER = 11; // just in front of the character

private:
    void MainCalc();
    void WalkCalc();
    void JumpCalc();
    void PushCalc();
    void SetPushSpriteType();
    void MissCalc();
    void PlayerSpriteChange();
    void ClearCalc();
    void ClearSequenceEnd();

    // Punch (PlayerPunch.cpp).
    void PunchAction();
    void PunchHit(float ex, float ey);
    void LungeForward(int pixels);

    // Box making (PlayerMakeBox.cpp).
    void CheckMakeBox();
    void MakeBoxAction();
    void MakeBox();

    float MAKEBOX_HITSPACE_UP = 16;
    float MAKEBOX_HITSPACE_DOWN = 16;
    float MAKEBOX_HITSPACE_LEFT = 16;
    float MAKEBOX_HITSPACE_RIGHT = 16;
    int walkRate = 4;
    int pushRate = 6;
    float makeBoxAdjust = 0;
    // Reach above, below, back towards the character and forward, around the blast point.
    float PUNCH_HIT_SPACE[1][4] = {{10, 10, 15, 5}};
    int walkCount = 0;
    int punchCount = 0;
    int makeBoxCount = 0;
    int clearCount = 0;
};
