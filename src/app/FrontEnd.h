#pragma once
// What the window and the screenshot tool share before their first frame: a fresh engine with
// the store given, every picture, sound and music track made, the scenes registered and the
// persistent controllers created with their clips.

#include "boot/GameSetup.h"
#include "engine/AdService.h"
#include "engine/KeyValueStore.h"
#include "engine/sdl/SdlRenderer.h"

namespace FrontEnd {

// The engine must already be reset and its audio sink set (or left null for silence).
void SetUp(engine::KeyValueStore& store, engine::AdService* ads, const SceneOptions& options);

// The panel the back end paints while the ad service shows an ad in our window.
bool AdPanel(const engine::AdService* ads, engine::sdl::AdPanelView& view);

} // namespace FrontEnd
