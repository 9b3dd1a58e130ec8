#pragma once
// Mouse and touch on the on-screen buttons: a press on the topmost shown, clickable button under
// the pointer (touch padding included); lifting over it releases and clicks; sliding off it
// releases at once without a click. Every finger and the left mouse button hold one button each.

#include "engine/World.h"
#include "engine/sdl/CanvasSpace.h"
#include "engine/sdl/WidgetPress.h"

#include <SDL.h>

#include <map>

namespace engine::sdl {

class PointerInput {
public:
    static constexpr long long MOUSE = -1;

    // Positions in output pixels.
    void Down(World& world, const CanvasSpace& space, long long pointer, float px, float py);
    void Move(World& world, const CanvasSpace& space, long long pointer, float px, float py);
    void Up(World& world, const CanvasSpace& space, long long pointer, float px, float py);

    // Mouse (window points, scaled to output pixels) and finger (normalised) events.
    void HandleEvent(const SDL_Event& event, World& world, int windowWidth, int windowHeight, int outputWidth,
                     int outputHeight);
    std::size_t HeldCount() const { return held.size(); }

private:
    std::map<long long, ButtonRef> held;
};

} // namespace engine::sdl
