#pragma once
// What the window, the screenshot tool and the headless runs share before their first frame: a
// fresh engine with the store and ad service given, every picture, sound and music track made,
// the scenes registered and the persistent controllers created with their clips.

#include "boot/GameSetup.h"
#include "engine/AdService.h"
#include "engine/KeyValueStore.h"
#include "engine/sdl/SdlRenderer.h"

namespace FrontEnd {

enum class Audio {
    HEARD,  // every effect synthesised and both tracks rendered
    SILENT, // the same clip names with no samples: nothing is heard, nothing is spent on it
};

// The engine must already be reset and its audio sink set (or left null for silence). The ad
// service may be null: the game then meets no ad service, as when one fails to start.
void SetUp(engine::KeyValueStore& store, engine::AdService* ads, const SceneOptions& options,
           Audio audio = Audio::HEARD);

// The panel the back end paints while the ad service shows an ad in our window.
bool AdPanel(const engine::AdService* ads, engine::sdl::AdPanelView& view);

} // namespace FrontEnd
