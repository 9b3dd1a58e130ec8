#pragma once
// Widget data. Canvases lay their children out in a 640x360 reference space that the back end
// scales to the window; the simulation only reads and writes these fields.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"
#include "engine/World.h"

#include <functional>
#include <string>

namespace engine {

constexpr float CANVAS_REFERENCE_WIDTH = 640;
constexpr float CANVAS_REFERENCE_HEIGHT = 360;

// Panel size and local position; anchor is a point of the parent rectangle in [0, 1] (0, 0 is
// bottom-left) from which localPosition is measured to this rectangle's centre.
class RectTransform : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 localPosition;
    Vec2 size{100, 30};
};

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

// Left, bottom, right, top; negative values grow the touch area beyond the picture.
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class Image : public Component {
public:
    PictureId picture = NO_PICTURE;
    Color color;
    Padding touchPadding;
    bool enabled = true;
    // A shown image catches the pointer, so a panel keeps touches from the buttons beneath it.
    // Turn off for decorations drawn over buttons.
    bool raycastTarget = true;
};

class Button : public Component {
public:
    bool interactable = true; // clickable
    bool enabled = true;
    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::function<void()> onClick;
    bool pressed = false;

    // Press and release as a pointer or touch gives them; a click is a release over the button.
    // Handlers run as world handlers: a scene load or destroy they ask for (even of this very
    // button) waits until they have returned.
    void Press() {
        if (!interactable || !enabled || pressed) {
            return;
        }
        pressed = true;
        Dispatch([this] {
            if (onPress) {
                onPress();
            }
        });
    }
    void Release(bool over = true) {
        if (!pressed) {
            return;
        }
        pressed = false;
        Dispatch([this, over] {
            if (onRelease) {
                onRelease();
            }
            if (over && interactable && enabled && onClick) {
                onClick();
            }
        });
        // Nothing after this: the scene switch at the end of the dispatch may have freed us.
    }
    // A tap: press and release over the button.
    void Tap() {
        Dispatch([this] {
            Press();
            Release(true);
        });
    }

private:
    template <class F> void Dispatch(F&& handler) {
        World* world = gameObject != nullptr ? gameObject->GetWorld() : nullptr;
        if (world != nullptr) {
            world->RunHandler(handler);
        } else {
            handler();
        }
    }
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    std::string text;
    float fontSize = 16;
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    bool enabled = true;
};

} // namespace engine
