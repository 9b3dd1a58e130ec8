#pragma once
// Where widgets are in canvas space (640x360 reference units, origin bottom-left, y up) and
// which button a pointer lands on. Renderers and input routing share these so that what is
// drawn is what is hit.

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Vec.h"

#include <vector>

namespace engine {

class World;

struct Rect {
    float x = 0, y = 0; // bottom-left corner
    float width = 0, height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vec2 Center() const { return Vec2{x + width / 2, y + height / 2}; }
    // Padding as an image gives it: positive shrinks, negative grows the rectangle.
    Rect Padded(const Padding& pad) const {
        return Rect{x + pad.left, y + pad.bottom, width - pad.left - pad.right,
                    height - pad.bottom - pad.top};
    }
};

// The nearest Canvas on the object or above it; null for an object on no canvas.
const Canvas* OwningCanvas(const SceneObject& obj);

// The rectangle of the object in canvas space. A canvas fills the reference space; a
// RectTransform sits with its centre at localPosition from its anchor point in the parent's
// rectangle, sized by its size, both scaled by the transform scales down the chain (a
// negative scale mirrors but does not shrink); an object without a RectTransform fills its
// parent's rectangle.
Rect CanvasRect(const SceneObject& obj);

// Every shown object on a shown canvas, bottom first: top-level canvases by sorting order
// (ties in creation order), within a canvas parents before children, earlier siblings first.
std::vector<SceneObject*> WidgetDrawOrder(const World& world);

// Whether the button is shown: its object is active in the hierarchy and not being destroyed,
// the button is enabled and so is its image, if it has one.
bool IsButtonShown(const Button& button);

// The shown, clickable button under a canvas point, taking the image's touch padding into
// account; null when the topmost thing there is a panel, a button that is not clickable, or
// nothing. A shown image inside a button counts as part of that button.
Button* ButtonAt(const World& world, Vec2 canvasPoint);

} // namespace engine
