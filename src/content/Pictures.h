#pragma once
// The picture registry's contents: every picture list the stage objects, effects, backdrop and
// scenes name, painted by code at start-up.

#include "engine/Picture.h"

#include <string>
#include <vector>

namespace content {

// Paints every picture into the engine's registry once; later calls do nothing.
void LoadPictures();
// The named list (for example "box" or "player.walk"); empty when unknown.
const std::vector<engine::PictureId>& PictureList(const std::string& name);

} // namespace content
