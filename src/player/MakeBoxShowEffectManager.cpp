/*
 * Drives a made box's appearance by a step count: pictures at 0 to 5, no picture at 6 and the
 * hand-over at 7. PlayerManager::MakeBox starts it and gives it the box, which LiveBox looks up
 * again on each unpaused step because the box can vanish meanwhile.
 */
#include "player/MakeBoxShowEffectManager.h"

#include "engine/Engine.h"
#include "player/MakeBoxRippleEffectManager.h"
#include "player/PlayerManager.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"

BoxManager* MakeBoxShowEffectManager::LiveBox() const {
    if (gm == nullptr || bm == nullptr) {
        return nullptr;
    }
    // Compare slots by address only: a removed box's record is not read again.
    for (BoxManager* box : gm->boxManager) {
        if (box == bm) {
            return bm;
        }
    }
    return nullptr;
}

void MakeBoxShowEffectManager::Update() {
    if (GameManager::pause) {
        return;
    }
    BoxManager* box = LiveBox();
    if (box != nullptr) {
        gameObject->transform.position = {box->X(), box->Y(), 0};
    }
    if (count >= 0 && count <= 5) {
        ShowPicture(sprite, sprites, static_cast<std::size_t>(count));
    } else if (count == 6) {
        HidePicture(sprite);
    } else if (count == 7) {
        // Without a live box this step only removes the effect. With one, it also undoes the extra
        // 0.1 gravity and the zero alpha that MakeBox set.
        if (box != nullptr) {
            box->gravity = gm->gravity;
            if (box->sprite != nullptr) {
                box->sprite->color = PlayerManager::MadeBoxColor(GameManager::stageNo, 255);
            }
            const auto& p = gameObject->transform.position;
            Templates::Instantiate<MakeBoxRippleEffectManager>("MakeBoxRippleEffect", "effect.makeBoxRipple",
                                                               "Object", RIPPLE_SORTING_ORDER, p.x, p.y);
        }
        engine::Engine::Get().world.Destroy(gameObject);
    }
    ++count;
}
