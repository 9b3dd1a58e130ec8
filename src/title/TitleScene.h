#pragma once
// "TitleScene": the title pictures, the title, menu, settings, credits and data-reset canvases,
// and the TitleManager that drives them.

#include "engine/World.h"

namespace TitleScene {

inline constexpr const char* NAME = "TitleScene";

void Register(engine::World& world);
// Creates the scene's objects in the current world (what loading the scene runs).
void Build();

} // namespace TitleScene
