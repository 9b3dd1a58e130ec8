#pragma once
// The first scene: the language choice of the first run, and LanguageSettingManager.

#include "engine/World.h"

namespace BootScene {

inline constexpr const char* NAME = "BootScene";

void Register(engine::World& world);
void Build();

} // namespace BootScene
