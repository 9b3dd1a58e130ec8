#pragma once
// Where the canvases' 640x360 reference space lies in the output: scaled by
// min(width / 640, height / 360) and centred, so every widget is shown whatever the window's
// shape. Widget rectangles and hit-testing are the engine's (engine/UiLayout.h); this only maps
// canvas units to output pixels and back.

#include "engine/Ui.h"

#include <algorithm>

namespace engine::sdl {

struct CanvasSpace {
    float scale = 1; // output pixels per canvas unit
    float offsetX = 0, offsetY = 0;
    int outputWidth = 640;
    int outputHeight = 360;

    static CanvasSpace ForOutput(int width, int height) {
        CanvasSpace s;
        s.outputWidth = std::max(1, width);
        s.outputHeight = std::max(1, height);
        s.scale = std::min(static_cast<float>(s.outputWidth) / CANVAS_REFERENCE_WIDTH,
                           static_cast<float>(s.outputHeight) / CANVAS_REFERENCE_HEIGHT);
        s.offsetX = (static_cast<float>(s.outputWidth) - CANVAS_REFERENCE_WIDTH * s.scale) / 2;
        s.offsetY = (static_cast<float>(s.outputHeight) - CANVAS_REFERENCE_HEIGHT * s.scale) / 2;
        return s;
    }
    // Canvas units (y up) to output pixels (y down) and back.
    float PixelX(float x) const { return offsetX + x * scale; }
    float PixelY(float y) const { return offsetY + (CANVAS_REFERENCE_HEIGHT - y) * scale; }
    float UnitX(float px) const { return (px - offsetX) / scale; }
    float UnitY(float py) const { return CANVAS_REFERENCE_HEIGHT - (py - offsetY) / scale; }
};

} // namespace engine::sdl
