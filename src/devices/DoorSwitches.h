#pragma once
// The door flag is the logical or of every switch's buttonOn, of both kinds.

class GameManager;

// Whether some switch on the ground or some switch upper part of the stage is on.
bool AnyDoorSwitchOn(const GameManager& gm);
// A switch turned on: the sound, and the doors open.
void DoorSwitchTurnedOn(GameManager& gm);
// A switch turned off: the sound, and the doors close unless another switch is still on.
void DoorSwitchTurnedOff(GameManager& gm);
