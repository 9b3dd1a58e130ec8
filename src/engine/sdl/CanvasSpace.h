#pragma once
// Where the 640x360 playfield and the canvases' 640x360 reference space lie in the output. Both
// share one frame, so the controls keep their places against the stage in every window: the
// largest scale that fits, centred with letterboxing, rounded down to a whole number when that
// keeps at least 85% of the size (sharp, even pixels at 1280x720, 1366x768, 1920x1080, ...;
// a fractional fit where a whole one would leave the stage small, as at 960x720). Widget
// rectangles and hit-testing are the engine's (engine/UiLayout.h); this only maps canvas units
// to output pixels and back.

#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// The playfield's place in the output, in output pixels.
struct Viewport {
    int x = 0, y = 0, w = 640, h = 360;
    float scale = 1; // output pixels per world pixel
};

inline Viewport PlayfieldViewport(int outputWidth, int outputHeight) {
    constexpr float WHOLE_SCALE_KEEPS = 0.85f;
    const float fit = std::max(0.01f, std::min(static_cast<float>(outputWidth) / CANVAS_REFERENCE_WIDTH,
                                               static_cast<float>(outputHeight) / CANVAS_REFERENCE_HEIGHT));
    const float whole = std::floor(fit);
    Viewport v;
    v.scale = whole >= 1 && whole >= WHOLE_SCALE_KEEPS * fit ? whole : fit;
    v.w = static_cast<int>(std::lround(CANVAS_REFERENCE_WIDTH * v.scale));
    v.h = static_cast<int>(std::lround(CANVAS_REFERENCE_HEIGHT * v.scale));
    v.x = (outputWidth - v.w) / 2;
    v.y = (outputHeight - v.h) / 2;
    return v;
}

struct CanvasSpace {
    float scale = 1; // output pixels per canvas unit
    float offsetX = 0, offsetY = 0;
    int outputWidth = 640;
    int outputHeight = 360;

    static CanvasSpace ForOutput(int width, int height) {
        CanvasSpace s;
        s.outputWidth = std::max(1, width);
        s.outputHeight = std::max(1, height);
        const Viewport v = PlayfieldViewport(s.outputWidth, s.outputHeight);
        s.scale = v.scale;
        s.offsetX = static_cast<float>(v.x);
        s.offsetY = static_cast<float>(v.y);
        return s;
    }
    // Canvas units (y up) to output pixels (y down) and back.
    float PixelX(float x) const { return offsetX + x * scale; }
    float PixelY(float y) const { return offsetY + (CANVAS_REFERENCE_HEIGHT - y) * scale; }
    float UnitX(float px) const { return (px - offsetX) / scale; }
    float UnitY(float py) const { return CANVAS_REFERENCE_HEIGHT - (py - offsetY) / scale; }
};

} // namespace engine::sdl
