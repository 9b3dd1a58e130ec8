#pragma once
// The sound effects, synthesised at start-up into the engine's clip registry under the names
// se.punch, se.makeBox, se.notMakeBox, se.miss, se.clear, se.landingBox, se.jumpRamp,
// se.breakBox, se.breakCannon, se.lever, se.button and se.soundTest.

#include "audio/Sounds.h"

namespace content {

// Synthesises every effect once; later calls do nothing while the clips are registered.
void LoadSounds();
// Registers every effect's name with an empty clip, for runs where nothing is heard: the clip
// ids stay valid without the cost of synthesis. Names already registered are kept.
void LoadSilentSounds();
// Points every field of `sounds` at its clip (loading them first if needed).
void FillSounds(Sounds& sounds);

} // namespace content
