// Box making: one box per stage, placed in front of the character as close to its normal place
// as the room allows, fading in through its appearance effect.

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "player/MakeBoxShowEffectManager.h"
#include "player/PlayerManager.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

#include <cmath>

// Tries the normal place first, then moves one unit nearer per round until the room is free, and
// leaves the shift in makeBoxAdjust for MakeBox. With a side hit space of 7, n is 9, so up to ten
// places are tried and the last one touches the character's body.
void PlayerManager::CheckMakeBox() {
    bool accepted = false;
    if (gm->makeBoxNum < gm->makeBoxMax && gm->boxNum < GameManager::BOX_MAX) {
        makeBoxAdjust = 0;
        const int s = static_cast<int>(turn ? HITSPACE_LEFT : HITSPACE_RIGHT);
        const int n = 16 - s;
        const float width = MAKEBOX_HITSPACE_LEFT + MAKEBOX_HITSPACE_RIGHT;
        const float top = Y() + MAKEBOX_HITSPACE_UP;
        const float bottom = Y() - MAKEBOX_HITSPACE_DOWN + 1;
        for (int k = 0; n >= 0 && k <= n; ++k) {
            // Both edges are inclusive and 32 columns apart. Facing right at X 100 the first try
            // covers 116 to 147; with a shift of 9 it covers 107 to 138, and 107 is the first
            // column beyond the body.
            const float left = turn ? X() - 16 - width + makeBoxAdjust : X() + 16 - makeBoxAdjust;
            const float right = turn ? X() - 17 + makeBoxAdjust : X() + 16 + width - 1 - makeBoxAdjust;
            if (!Util::CheckHitRange_FixObjectPlayer(left, top, right, bottom, -1)) {
                state = STATE::PLAYER_MAKE;
                accepted = true;
                break;
            }
            makeBoxAdjust += 1;
        }
    }
    if (!accepted && SoundManager::sounds != nullptr) {
        SoundManager::PlayOneShot(SoundManager::sounds->notMakeBoxSE);
    }
}

// Runs once per step while the state is PLAYER_MAKE: the box is created at count 0 and the action
// ends at count 10, eleven steps in all. The count goes back to 0 there so that the next box
// starts from the beginning.
void PlayerManager::MakeBoxAction() {
    if (makeBoxCount == 0) {
        MakeBox();
    }
    if (makeBoxCount == 10) {
        state = onGround ? STATE::STAND : STATE::FLOAT;
        makeBoxCount = 0;
    } else {
        makeBoxCount += 1;
    }
}

void PlayerManager::MakeBox() {
    if (SoundManager::sounds != nullptr) {
        SoundManager::PlayOneShot(SoundManager::sounds->makeBoxSE);
    }
    int slot = -1;
    for (int i = 0; i < GameManager::BOX_MAX; ++i) {
        if (gm->boxManager[static_cast<std::size_t>(i)] == nullptr) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        return; // CheckMakeBox saw fewer than BOX_MAX boxes, so this does not happen
    }
    // This is the centre of the range that CheckMakeBox found free: at X 100 facing right with no
    // shift it is 132, the middle of 116 to 147.
    const float boxX = turn ? X() - 16 - MAKEBOX_HITSPACE_RIGHT + makeBoxAdjust
                            : X() + 16 + MAKEBOX_HITSPACE_LEFT - makeBoxAdjust;
    auto* box = Templates::Instantiate<BoxManager>("Box", "box", "Object", BOX_SORTING_ORDER, boxX, Y());
    box->gm = gm;
    // The box stays heavier and, with alpha 0 below, unseen until its appearance effect reaches
    // count 7.
    box->gravity = gm->gravity + 0.1f;
    box->type = TYPE::BOX;
    box->subType = SUB_TYPE::BOX_MAKE;
    ShowPicture(box->sprite, box->sprites, 3);
    box->ID = GameManager::BOX_ID_BASE + slot;
    box->index = slot;
    if (box->sprite != nullptr) {
        box->sprite->color = MadeBoxColor(GameManager::stageNo, 0);
    }
    gm->boxManager[static_cast<std::size_t>(slot)] = box;
    gm->boxManagerList.push_back(box);
    Util::UpdateMapPassMB_Object(box, -1);
    gm->boxNum += 1;
    gm->makeBoxNum += 1;

    auto* show = Templates::Instantiate<MakeBoxShowEffectManager>("MakeBoxShowEffect", "effect.makeBoxShow",
                                                                  "Object", EFFECT_SORTING_ORDER, boxX, Y());
    show->gm = gm;
    show->bm = box;

    // Clearing both drops a running jump and rules out a late jump when the action ends in the
    // air.
    airJumpNum = 0;
    addPower = 0;
    state = STATE::PLAYER_MAKE;
    if (gm->makeBoxNum == gm->makeBoxMax) {
        if (gm->buttonMakeBox != nullptr) {
            gm->buttonMakeBox->SetActive(false);
        }
        if (gm->buttonMakeBoxDesable != nullptr) {
            gm->buttonMakeBoxDesable->SetActive(true);
        }
    }
}
