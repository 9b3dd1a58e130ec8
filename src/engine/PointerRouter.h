#pragma once
// Routes pointer and touch presses to the widget under them: a press lands on the shown,
// clickable button under the finger; its release is a click only over that same button.
// Several fingers are told apart by an id (the mouse is one finger).

#include "engine/Ui.h"
#include "engine/Vec.h"

#include <map>

namespace engine {

class World;

class PointerRouter {
public:
    explicit PointerRouter(World& w) : world(w) {}

    // Points are in canvas space (see UiLayout.h); answers the button pressed, if any.
    Button* Down(int finger, Vec2 canvasPoint);
    void Up(int finger, Vec2 canvasPoint);
    // Focus loss or a cancelled touch: every pressed button is released without a click.
    void CancelAll();

private:
    struct Held {
        Button* button = nullptr;
        int sceneLoad = 0; // a reload may put a new button at the same address
    };
    bool StillExists(const Held& held) const;

    World& world;
    std::map<int, Held> pressed;
};

} // namespace engine
