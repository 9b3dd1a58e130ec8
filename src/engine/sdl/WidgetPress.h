#pragma once
// Pressing and releasing scene buttons from outside the frame: by widget name (game controllers,
// the Escape key) or by a held reference that is checked against the world before use, since a
// scene load may have freed the button since it was pressed.

#include "engine/Ui.h"
#include "engine/World.h"

#include <string>

namespace engine::sdl {

struct ButtonRef {
    SceneObject* object = nullptr;
    Button* button = nullptr;
    int sceneLoad = 0; // a reload may put a new button at the same address
    // The button when it still exists in this world, else null.
    Button* Resolve(const World& world) const;
};

// The first shown object of that name that carries a button (on itself or a child).
ButtonRef FindNamedButton(const World& world, const std::string& name);
// Presses the named button; answers whether a button took the press.
bool PressNamedButton(World& world, const std::string& name);
// Releases the named button (also when it was hidden meanwhile), counting as a click.
void ReleaseNamedButton(World& world, const std::string& name);

} // namespace engine::sdl
