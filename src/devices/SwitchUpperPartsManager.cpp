/*
 * Moves the button's top edge between -11, at rest, and -16, sunk, and reports each change through
 * DoorSwitches. Map row, HITSPACE_UP and picture move together, a pixel a call.
 */
#include "devices/SwitchUpperPartsManager.h"

#include "devices/DoorSwitches.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "world/Util.h"

void SwitchUpperPartsManager::SwitchUpperPartsCalc() {
    if (HITSPACE_UP == TOP_SUNK) {
        if (Util::CheckHitMBdir_FixObjectPlayer(this, 2, -1)) {
            return;
        }
        Util::UpdateMapPassMBdir_BObj(this, 2);
        HITSPACE_UP = TOP_SUNK + 1;
        ShowPicture(sprite, sprites, static_cast<std::size_t>(TOP_AT_REST - HITSPACE_UP));
        // Returning before the test of buttonOn delays the release by a call, so a button pressed
        // again at once stays on silently.
        return;
    }
    if (Util::CheckHitMB_FixObjectPlayer(this, -1)) {
        // It sinks one pixel per frame, whatever presses it.
        Util::UpdateMapPassMBdirInnerClear_BObj(this, 2);
        HITSPACE_UP -= 1;
    } else if (HITSPACE_UP < TOP_AT_REST && !Util::CheckHitMBdir_FixObjectPlayer(this, 2, -1)) {
        Util::UpdateMapPassMBdir_BObj(this, 2);
        HITSPACE_UP += 1;
    }
    // Fully sunk shows nothing.
    if (HITSPACE_UP == TOP_SUNK) {
        HidePicture(sprite);
    } else {
        // At HITSPACE_UP -14 the index is -11 + 14 = 3; the last visible height, -15, gives 4.
        ShowPicture(sprite, sprites, static_cast<std::size_t>(TOP_AT_REST - HITSPACE_UP));
    }
    if (!buttonOn && HITSPACE_UP == TOP_SUNK) {
        buttonOn = true;
        DoorSwitchTurnedOn(*gm);
    } else if (buttonOn && HITSPACE_UP >= TOP_SUNK + 1) {
        buttonOn = false;
        DoorSwitchTurnedOff(*gm);
    }
}
