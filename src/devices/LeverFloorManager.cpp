/*
 * Makes the floor follow gm->leverFlag, with onFlag remembering what was last put into the map, so
 * that map and picture change only on a switchover. Opening happens at once; turning solid is
 * tried again on each call until it succeeds.
 */
#include "devices/LeverFloorManager.h"

#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "world/Util.h"

void LeverFloorManager::LeverFloorCalc() {
    if (gm->leverFlag) {
        // Turning solid waits until the floor's cell is empty.
        if (onFlag || Util::CheckHitMB_FixObjectPlayer(this, -1)) {
            return;
        }
        Util::UpdateMapPassMB_Fix(this, -1);
        ShowPicture(sprite, sprites, 0);
        if (sprite != nullptr) {
            sprite->sortingLayer = "Object";
            sprite->sortingOrder = 1;
        }
        onFlag = true;
    } else if (onFlag) {
        Util::UpdateMapPassMBclear_Fix(this);
        ShowPicture(sprite, sprites, 1);
        if (sprite != nullptr) {
            sprite->sortingLayer = "BehindObject";
            sprite->sortingOrder = 0;
        }
        onFlag = false;
    }
}
