#pragma once
// The two music tracks, rendered at start-up from the scores in content/music/ (embedded in the
// program when it is built): bgm.day (stages 1 to 13 and the title) and bgm.night (14 to 21),
// both marked to loop.

#include "audio/Musics.h"

namespace content {

// Renders both tracks once; later calls do nothing while the clips are registered. A broken
// score throws ScoreError (the scores are part of the build, so this is a build mistake).
void LoadMusics();
// Both track names with empty, looping clips, for runs where nothing is heard.
void LoadSilentMusics();
// bgm1 = the day track, bgm2 = the night track (loading them first if needed).
void FillMusics(Musics& musics);

} // namespace content
