/*
 * Slides the door's bottom edge by up to doorSpeed pixels a call, up while gm->openDoorButtonFlag
 * is set and down otherwise. Each pixel updates the map, HITSPACE_DOWN and the picture together,
 * so a door stopped halfway stays consistent.
 */
#include "devices/DeviceDoorManager.h"

#include "devices/LandingBoxEffectManager.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "scene/Templates.h"
#include "world/Util.h"

namespace {
constexpr int PICTURE_COUNT = 32;
constexpr float DUST_OFFSET = 32;
constexpr int DUST_SORTING_ORDER = 6;
} // namespace

void DeviceDoorManager::ShowOpening() {
    const bool fullyOpen = HITSPACE_DOWN == BOTTOM_OPEN;
    if (fullyOpen) {
        HidePicture(sprite);
    } else {
        // With HITSPACE_UP at 16, a closed door gives 32 - (16 + 16) = 0, and the last visible
        // row, HITSPACE_DOWN at -15, gives 31.
        ShowPicture(sprite, sprites, static_cast<std::size_t>(PICTURE_COUNT - (HITSPACE_UP + HITSPACE_DOWN)));
    }
}

// The top edge stays at the top of the cell; the bottom edge moves, a row at a time.
void DeviceDoorManager::DeviceDoorCalc() {
    if (gm->openDoorButtonFlag) {
        for (int i = 0; i < doorSpeed; ++i) {
            if (HITSPACE_DOWN > BOTTOM_OPEN) {
                // The row is released while HITSPACE_DOWN still includes it; after the decrement
                // the call would work on the next row.
                Util::UpdateMapPassMBdirInnerClear_Fix(this, 0);
                HITSPACE_DOWN -= 1;
                ShowOpening();
            }
        }
        return;
    }
    for (int i = 0; i < doorSpeed; ++i) {
        // A closing door does not push: it waits above whatever is beneath it.
        if (HITSPACE_DOWN < BOTTOM_CLOSED && !Util::CheckHitMBdir_FixObjectPlayer(this, 0, -1)) {
            Util::UpdateMapPassMBdir_Fix(this, 0);
            HITSPACE_DOWN += 1;
            ShowOpening();
            // Reached once per closing, because the outer test fails as soon as the door is down.
            if (HITSPACE_DOWN == BOTTOM_CLOSED) {
                MakeSlamDust();
            }
        }
    }
}

void DeviceDoorManager::MakeSlamDust() {
    auto* leftDust = Templates::Instantiate<LandingBoxEffectManager>(
        "LandingBoxEffect", "effect.landing", "Object", DUST_SORTING_ORDER, X() - DUST_OFFSET, Y());
    leftDust->gameObject->transform.scale = {-1, 1};
    Templates::Instantiate<LandingBoxEffectManager>("LandingBoxEffect", "effect.landing", "Object",
                                                    DUST_SORTING_ORDER, X() + DUST_OFFSET, Y());
}
