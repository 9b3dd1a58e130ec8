#pragma once
// What the renderer needs to draw one picture of a scene object; the simulation only writes it.

#include "engine/Color.h"
#include "engine/Component.h"

#include <string>

namespace engine {

using PictureId = int; // handle into the picture registry; -1 is no picture
constexpr PictureId NO_PICTURE = -1;

class SpriteRenderer : public Component {
public:
    PictureId picture = NO_PICTURE;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool enabled = true;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

} // namespace engine
