/*
 * Turns the scene's canvases into a flat list of rectangles and finds the button under a point in
 * that list. LayOutCanvases takes the root canvases in sorting order and walks down each tree,
 * working out a child's rectangle from its parent's. HitTestButton reads the list backwards, so it
 * depends on the drawing order being kept and on a point given in the same canvas units.
 */
#include "engine/sdl/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

CanvasSpace CanvasSpace::ForOutput(int outputWidth, int outputHeight) {
    CanvasSpace s;
    // At least one pixel each way, so a zero-sized window cannot give a scale of 0, which is
    // divided by below.
    s.outputWidth = std::max(1, outputWidth);
    s.outputHeight = std::max(1, outputHeight);
    // The tighter axis decides: 1280x960 gives min(2, 2.67) = 2, so the canvas measures 640x480
    // units.
    s.scale = std::min(static_cast<float>(s.outputWidth) / CANVAS_REFERENCE_WIDTH,
                       static_cast<float>(s.outputHeight) / CANVAS_REFERENCE_HEIGHT);
    s.width = static_cast<float>(s.outputWidth) / s.scale;
    s.height = static_cast<float>(s.outputHeight) / s.scale;
    return s;
}

namespace {

bool HasCanvasAbove(const SceneObject* o) {
    for (const SceneObject* p = o->parent; p != nullptr; p = p->parent) {
        if (p->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

UiRect ChildRect(const SceneObject& child, const UiRect& parent) {
    const float dx = child.transform.position.x;
    const float dy = child.transform.position.y;
    const auto* rt = child.GetComponent<RectTransform>();
    if (rt == nullptr) {
        return UiRect{parent.cx + dx, parent.cy + dy, parent.w, parent.h};
    }
    const float left = parent.cx - parent.w / 2;
    const float bottom = parent.cy - parent.h / 2;
    UiRect r;
    // The anchor is a fraction of the parent measured from its bottom-left corner: in a 640x360
    // parent centred at (320, 180), anchor (1, 0) with localPosition (-50, 40) and no extra offset
    // puts the centre at (590, 40).
    r.cx = left + rt->anchor.x * parent.w + rt->localPosition.x + dx;
    r.cy = bottom + rt->anchor.y * parent.h + rt->localPosition.y + dy;
    r.w = rt->size.x * std::fabs(child.transform.scale.x);
    r.h = rt->size.y * std::fabs(child.transform.scale.y);
    return r;
}

// Only children are tested for being shown, so the caller must check the root itself. A nested
// canvas is listed under the root's order, not its own.
void Walk(SceneObject* o, const UiRect& rect, int order, std::vector<LaidOutWidget>& out) {
    out.push_back(LaidOutWidget{o, rect, order});
    for (SceneObject* child : o->children) {
        if (child->active && !child->IsPendingDestroy()) {
            Walk(child, ChildRect(*child, rect), order, out);
        }
    }
}

} // namespace

std::vector<SceneObject*> RootCanvases(const World& world) {
    std::vector<SceneObject*> roots;
    for (const auto& o : world.Objects()) {
        if (!o->IsPendingDestroy() && o->GetComponent<Canvas>() != nullptr && !HasCanvasAbove(o.get())) {
            roots.push_back(o.get());
        }
    }
    // Stable, so canvases with equal sortingOrder keep the order the world lists them in.
    std::stable_sort(roots.begin(), roots.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    return roots;
}

std::vector<LaidOutWidget> LayOutCanvases(const World& world, const CanvasSpace& space) {
    std::vector<LaidOutWidget> out;
    const UiRect screen{space.width / 2, space.height / 2, space.width, space.height};
    for (SceneObject* canvas : RootCanvases(world)) {
        if (!canvas->ActiveInHierarchy()) {
            continue;
        }
        // The canvas itself covers the window whatever its own rectangle says.
        UiRect rect = screen;
        rect.cx += canvas->transform.position.x;
        rect.cy += canvas->transform.position.y;
        Walk(canvas, rect, canvas->GetComponent<Canvas>()->sortingOrder, out);
    }
    return out;
}

UiRect TouchRect(const LaidOutWidget& widget) {
    UiRect r = widget.rect;
    const auto* image = widget.object->GetComponent<Image>();
    if (image == nullptr) {
        return r;
    }
    const Padding& p = image->touchPadding;
    // Positive padding moves an edge inward. Uneven padding also shifts the centre: -10 on the
    // left alone widens the rectangle by 10 and moves its centre 5 to the left.
    const float left = r.cx - r.w / 2 + p.left;
    const float right = r.cx + r.w / 2 - p.right;
    const float bottom = r.cy - r.h / 2 + p.bottom;
    const float top = r.cy + r.h / 2 - p.top;
    r.cx = (left + right) / 2;
    r.cy = (bottom + top) / 2;
    r.w = std::max(0.0f, right - left);
    r.h = std::max(0.0f, top - bottom);
    return r;
}

Button* HitTestButton(const std::vector<LaidOutWidget>& widgets, float x, float y) {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        auto* button = it->object->GetComponent<Button>();
        auto* image = it->object->GetComponent<Image>();
        // A hit on an enabled button ends the search even when it is not interactable, so nothing
        // beneath it takes the press. On a miss, the button's own image does not block either.
        if (button != nullptr && button->enabled) {
            if (TouchRect(*it).Contains(x, y)) {
                return button->interactable ? button : nullptr;
            }
            continue;
        }
        if (image != nullptr && image->enabled && image->color.a > 0 && it->rect.Contains(x, y)) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace engine::sdl
