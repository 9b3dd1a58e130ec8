/*
 * Moves a spring button between buttonSpace 6, at rest, and 0, fully pressed, and reports each
 * change between on and off through DoorSwitches. The button is on only from the moment it reaches
 * 0 until it is found above 0 again.
 */
#include "devices/SwitchOnGroundManager.h"

#include "devices/DoorSwitches.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"
#include "world/Util.h"

#include <algorithm>
#include <cmath>

namespace {
// The button is 12 pixels wide, over columns x - 6 to x + 5.
constexpr float BUTTON_LEFT = -6;
constexpr float BUTTON_RIGHT = 5;
} // namespace

void SwitchOnGroundManager::SwitchOnGroundCalc() {
    const float left = X() + BUTTON_LEFT;
    const float right = X() + BUTTON_RIGHT;
    const float top = Y() + HITSPACE_UP; // top row of the base
    if (buttonSpace == 0) {
        if (Util::CheckHitRange_FixObjectPlayer(left, top + 1, right, top + 1, -1)) {
            return;
        }
        // buttonOn is left alone here, so the release is reported on the next call at the
        // earliest. If the button is pressed back to 0 by then, it stays on without a sound.
        buttonSpace = 1;
        ShowPicture(sprite, sprites, static_cast<std::size_t>(BUTTON_HEIGHT - buttonSpace));
        return;
    }
    const std::vector<ManagerBase*> pressing = Util::GetHitRangeObjectList_FixObjectPlayer(
        left, top + static_cast<float>(buttonSpace), right, top + 1, -1);
    if (!pressing.empty()) {
        // A thing falling through the button presses it by its speed; a standing one by a pixel.
        int depth = 1;
        for (const ManagerBase* thing : pressing) {
            // A speed of -4.7 gives a depth of 4, taking a button at 6 down to 2; the fastest
            // thing decides.
            depth = std::max(depth, static_cast<int>(std::fabs(thing->addPower)));
        }
        buttonSpace = std::max(0, buttonSpace - depth);
    } else if (buttonSpace <= BUTTON_HEIGHT - 1) {
        const float justAbove = top + static_cast<float>(buttonSpace) + 1;
        // The button grows only into a free row, so it does not press itself against something
        // resting just above it.
        if (!Util::CheckHitRange_FixObjectPlayer(left, justAbove, right, justAbove, -1)) {
            buttonSpace += 1;
        }
    }
    ShowPicture(sprite, sprites, static_cast<std::size_t>(BUTTON_HEIGHT - buttonSpace));
    if (!buttonOn && buttonSpace == 0) {
        buttonOn = true;
        DoorSwitchTurnedOn(*gm);
    } else if (buttonOn && buttonSpace > 0) {
        buttonOn = false;
        DoorSwitchTurnedOff(*gm);
    }
}
