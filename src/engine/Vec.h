#pragma once
// Plain value types for positions and sizes; depth is kept so stage objects can pin it to 0.

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

} // namespace engine
