/*
 * Keeps gm.openDoorButtonFlag in step with the switches: turning one on sets it outright, turning
 * one off rescans both lists.
 */
#include "devices/DoorSwitches.h"

#include "devices/DeviceSound.h"
#include "scene/GameManager.h"

bool AnyDoorSwitchOn(const GameManager& gm) {
    for (const SwitchOnGroundManager* button : gm.switchOnGroundManagerList) {
        if (button->buttonOn) {
            return true;
        }
    }
    for (const SwitchUpperPartsManager* button : gm.switchUpperPartsManagerList) {
        if (button->buttonOn) {
            return true;
        }
    }
    return false;
}

void DoorSwitchTurnedOn(GameManager& gm) {
    PlayDeviceSound(&Sounds::buttonSE);
    gm.openDoorButtonFlag = true;
}

void DoorSwitchTurnedOff(GameManager& gm) {
    PlayDeviceSound(&Sounds::buttonSE);
    // The caller must clear its own buttonOn first, or this scan finds it and the doors stay open.
    if (!AnyDoorSwitchOn(gm)) {
        gm.openDoorButtonFlag = false;
    }
}
