#pragma once
// The SDL2 back end: window, renderer, text, mixer and controllers around the fixed-step runner.

namespace engine::sdl {

// Answers whether SDL's video subsystem can start here (a display or an offscreen driver).
bool VideoAvailable();

} // namespace engine::sdl
