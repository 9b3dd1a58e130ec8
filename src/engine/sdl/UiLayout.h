#pragma once
// Where the widgets of the canvases lie, in the canvas space of a window: 640x360 reference
// units scaled by min(width / 640, height / 360), so the whole reference area always fits and a
// window of another shape gains room at its sides or top. Anchors then keep widgets at the
// edges. Plain arithmetic without SDL, shared by drawing and pointer hit-testing.
//
// A widget's centre is its parent's anchor point (RectTransform.anchor over the parent
// rectangle) plus RectTransform.localPosition plus transform.position (an extra offset the
// game may add, normally 0). Its size is RectTransform.size times |transform.scale|. An object
// without a RectTransform takes its parent's rectangle, moved by its transform.position.

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

#include <functional>
#include <vector>

namespace engine::sdl {

// Centre and size in canvas units, y up from the bottom-left corner of the window.
struct UiRect {
    float cx = 0, cy = 0, w = 0, h = 0;
    bool Contains(float x, float y) const {
        return x >= cx - w / 2 && x <= cx + w / 2 && y >= cy - h / 2 && y <= cy + h / 2;
    }
};

struct CanvasSpace {
    float scale = 1;                        // output pixels per canvas unit
    float width = CANVAS_REFERENCE_WIDTH;   // window width in canvas units
    float height = CANVAS_REFERENCE_HEIGHT; // window height in canvas units
    int outputWidth = static_cast<int>(CANVAS_REFERENCE_WIDTH);
    int outputHeight = static_cast<int>(CANVAS_REFERENCE_HEIGHT);

    static CanvasSpace ForOutput(int outputWidth, int outputHeight);
    // Canvas units to output pixels (y down from the top).
    float PixelX(float x) const { return x * scale; }
    float PixelY(float y) const { return static_cast<float>(outputHeight) - y * scale; }
    // Output pixels to canvas units.
    float UnitX(float px) const { return px / scale; }
    float UnitY(float py) const { return (static_cast<float>(outputHeight) - py) / scale; }
};

struct LaidOutWidget {
    SceneObject* object = nullptr;
    UiRect rect;
    int canvasOrder = 0;
};

// Root canvases (objects with a Canvas and no canvas above them) in drawing order: by
// Canvas::sortingOrder, then creation order.
std::vector<SceneObject*> RootCanvases(const World& world);

// Every shown object under the shown root canvases, in drawing order (canvas order, then the
// hierarchy depth-first, a parent before its children).
std::vector<LaidOutWidget> LayOutCanvases(const World& world, const CanvasSpace& space);

// The rectangle that answers touches: the widget's own grown by the Image's touch padding
// (negative padding grows it).
UiRect TouchRect(const LaidOutWidget& widget);

// The topmost button under the point (canvas units) that can take a press, or null. A shown
// image above a button blocks it, as a panel over the controls should; text does not.
Button* HitTestButton(const std::vector<LaidOutWidget>& widgets, float x, float y);

} // namespace engine::sdl
