#pragma once
// Position with depth, rotation about the viewer's axis (degrees, counter-clockwise) and scale;
// a negative scale mirrors.

#include "engine/Vec.h"

namespace engine {

struct Transform {
    Vec3 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

} // namespace engine
