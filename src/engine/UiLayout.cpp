/*
 * Turns the object tree into rectangles in canvas space and a pointer position into a button.
 * Place recurses up to the outermost canvas and works the rectangle out on the way back; nothing
 * is cached, so each query sees the current fields. ButtonAt walks WidgetDrawOrder backwards, so
 * what is drawn last is asked first.
 */
#include "engine/UiLayout.h"

#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Placed {
    Rect rect;
    Vec2 scale{1, 1}; // accumulated scale that applies to this object's children
};

// The offset from the anchor uses the parent's scale only, while the size also takes the object's
// own. Directly under a canvas, a centred anchor, localPosition (100, 0), size 100x30 and scale 2
// give centre (420, 180) and a 200x60 rectangle at (320, 150); a centred child at (10, 0) then
// lands 20 units right of that centre.
Placed Place(const SceneObject& obj) {
    const Vec2 own{std::fabs(obj.transform.scale.x), std::fabs(obj.transform.scale.y)};
    // Only an outermost canvas fills the reference space, whatever its own transform says; a
    // nested one is placed like any other object.
    if (obj.GetComponent<Canvas>() != nullptr &&
        (obj.parent == nullptr || OwningCanvas(*obj.parent) == nullptr)) {
        return Placed{Rect{0, 0, CANVAS_REFERENCE_WIDTH, CANVAS_REFERENCE_HEIGHT}, Vec2{1, 1}};
    }
    Placed parent{Rect{0, 0, CANVAS_REFERENCE_WIDTH, CANVAS_REFERENCE_HEIGHT}, Vec2{1, 1}};
    if (obj.parent != nullptr) {
        parent = Place(*obj.parent);
    }
    const auto* rt = obj.GetComponent<RectTransform>();
    if (rt == nullptr) {
        return Placed{parent.rect, Vec2{parent.scale.x * own.x, parent.scale.y * own.y}};
    }
    const Vec2 anchorPoint{parent.rect.x + rt->anchor.x * parent.rect.width,
                           parent.rect.y + rt->anchor.y * parent.rect.height};
    const Vec2 centre{anchorPoint.x + rt->localPosition.x * parent.scale.x,
                      anchorPoint.y + rt->localPosition.y * parent.scale.y};
    const Vec2 scale{parent.scale.x * own.x, parent.scale.y * own.y};
    const float w = rt->size.x * scale.x;
    const float h = rt->size.y * scale.y;
    return Placed{Rect{centre.x - w / 2, centre.y - h / 2, w, h}, scale};
}

bool Shown(const SceneObject& obj) {
    return !obj.IsPendingDestroy() && obj.ActiveInHierarchy();
}

void Collect(SceneObject* obj, std::vector<SceneObject*>& out) {
    if (!Shown(*obj)) {
        return;
    }
    out.push_back(obj);
    for (auto* child : obj->children) {
        Collect(child, out);
    }
}

Button* ButtonOnOrAbove(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o != nullptr; o = o->parent) {
        if (auto* b = o->GetComponent<Button>()) {
            return b;
        }
    }
    return nullptr;
}

} // namespace

const Canvas* OwningCanvas(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o != nullptr; o = o->parent) {
        if (const auto* c = o->GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

Rect CanvasRect(const SceneObject& obj) {
    return Place(obj).rect;
}

std::vector<SceneObject*> WidgetDrawOrder(const World& world) {
    std::vector<SceneObject*> roots;
    for (const auto& o : world.Objects()) {
        // Nested canvases are left out here because Collect reaches them through their parents; as
        // roots they would be listed twice. Their own sortingOrder therefore has no effect.
        if (o->GetComponent<Canvas>() != nullptr &&
            (o->parent == nullptr || OwningCanvas(*o->parent) == nullptr)) {
            roots.push_back(o.get());
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    std::vector<SceneObject*> out;
    for (auto* root : roots) {
        Collect(root, out);
    }
    return out;
}

bool IsButtonShown(const Button& button) {
    if (button.gameObject == nullptr || !Shown(*button.gameObject) || !button.enabled) {
        return false;
    }
    const auto* image = button.gameObject->GetComponent<Image>();
    return image == nullptr || image->enabled;
}

Button* ButtonAt(const World& world, Vec2 canvasPoint) {
    const auto order = WidgetDrawOrder(world);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SceneObject& obj = **it;
        const auto* image = obj.GetComponent<Image>();
        auto* button = obj.GetComponent<Button>();
        bool catches = false;
        // A shown button catches the point even when its image has raycastTarget off.
        if (button != nullptr && IsButtonShown(*button)) {
            const Padding pad = image != nullptr ? image->touchPadding : Padding{};
            catches = CanvasRect(obj).Padded(pad).Contains(canvasPoint);
        } else if (image != nullptr && image->enabled && image->raycastTarget) {
            catches = CanvasRect(obj).Padded(image->touchPadding).Contains(canvasPoint);
            // The search starts at the object itself, so a disabled button beside this image is
            // found before an enabled one further up, and the point then yields null.
            button = ButtonOnOrAbove(obj);
        }
        if (!catches) {
            continue;
        }
        if (button != nullptr && IsButtonShown(*button) && button->interactable) {
            return button;
        }
        // The first thing that catches the point ends the search, so nothing beneath a panel or an
        // unclickable button is pressed through it.
        return nullptr;
    }
    return nullptr;
}

} // namespace engine
