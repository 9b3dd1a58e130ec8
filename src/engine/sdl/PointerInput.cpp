/*
 * Turns mouse and finger events into presses and releases of on-screen buttons. HandleEvent
 * converts positions to output pixels, and the down, move and up steps convert those to canvas
 * units for hit-testing. They share a map from pointer id to the button that pointer holds, so
 * several fingers can work at once. Handlers may replace the scene, so a held button is looked up
 * again through its reference before it is used.
 */
#include "engine/sdl/PointerInput.h"

#include "engine/UiLayout.h"

namespace engine::sdl {

namespace {

// Whether the pointer is still over the button's touch area (its rectangle and padding).
bool StillOver(const Button& button, const CanvasSpace& space, float px, float py) {
    // A button hidden while held counts as left, so it is released without a click.
    if (!IsButtonShown(button)) {
        return false;
    }
    const SceneObject& o = *button.gameObject;
    const auto* image = o.GetComponent<Image>();
    const Rect r = image != nullptr ? CanvasRect(o).Padded(image->touchPadding) : CanvasRect(o);
    return r.Contains(Vec2{space.UnitX(px), space.UnitY(py)});
}

} // namespace

void PointerInput::Down(World& world, const CanvasSpace& space, long long pointer, float px, float py) {
    // A pointer keeps the button it already holds, and a button already pressed by something else
    // is not taken over.
    if (held.count(pointer) != 0) {
        return;
    }
    // At 1280x720 the scale is 2 with no offset, so pixel (640, 100) becomes canvas point (320,
    // 310): 360 - 100 / 2, as canvas y points up.
    Button* button = ButtonAt(world, Vec2{space.UnitX(px), space.UnitY(py)});
    if (button == nullptr || button->pressed) {
        return;
    }
    // Recorded before Press, so the scene count is the one from before the handler ran and a scene
    // load inside it can be noticed.
    held[pointer] = ButtonRef{button->gameObject, button, world.SceneLoadCount()};
    button->Press(); // may load a scene; the reference is checked before every later use
}

void PointerInput::Move(World& world, const CanvasSpace& space, long long pointer, float px, float py) {
    auto it = held.find(pointer);
    if (it == held.end()) {
        return;
    }
    Button* button = it->second.Resolve(world);
    if (button == nullptr) {
        held.erase(it);
        return;
    }
    if (!StillOver(*button, space, px, py)) {
        // With the entry gone, sliding back does not press the button again and the later lift
        // does nothing; it takes a new press.
        held.erase(it);
        button->Release(false);
    }
}

void PointerInput::Up(World& world, const CanvasSpace& space, long long pointer, float px, float py) {
    auto it = held.find(pointer);
    if (it == held.end()) {
        return;
    }
    // Copied because the erase ends the life of the map entry, and the entry goes first so that
    // the release handler finds this pointer free.
    const ButtonRef ref = it->second;
    held.erase(it);
    if (Button* button = ref.Resolve(world)) {
        button->Release(StillOver(*button, space, px, py));
    }
}

void PointerInput::HandleEvent(const SDL_Event& event, World& world, int windowWidth, int windowHeight,
                               int outputWidth, int outputHeight) {
    const CanvasSpace space = CanvasSpace::ForOutput(outputWidth, outputHeight);
    // Mouse events come in window points, which differ from pixels on high-density displays: a
    // 1280-point window with 2560 output pixels gives a factor of 2, so x = 100 becomes 200. A
    // window size of 0 falls back to a factor of 1.
    const float toOutX =
        windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1;
    const float toOutY =
        windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; their mouse copies are ignored.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            Down(world, space, MOUSE, static_cast<float>(event.button.x) * toOutX,
                 static_cast<float>(event.button.y) * toOutY);
        } else {
            Up(world, space, MOUSE, static_cast<float>(event.button.x) * toOutX,
               static_cast<float>(event.button.y) * toOutY);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Move(world, space, MOUSE, static_cast<float>(event.motion.x) * toOutX,
                 static_cast<float>(event.motion.y) * toOutY);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window, so 0.5 across a 1280-pixel output is pixel
        // 640.
        const float px = event.tfinger.x * static_cast<float>(outputWidth);
        const float py = event.tfinger.y * static_cast<float>(outputHeight);
        const long long id = static_cast<long long>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            Down(world, space, id, px, py);
        } else if (event.type == SDL_FINGERMOTION) {
            Move(world, space, id, px, py);
        } else {
            Up(world, space, id, px, py);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace engine::sdl
