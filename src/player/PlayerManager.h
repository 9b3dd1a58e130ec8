#pragma once
// The player character: its state machine, walking, jumping, pushing, miss and clear, and its
// two actions (punch and box making), which live in their own files beside this one.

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
};
