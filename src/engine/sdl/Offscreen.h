#pragma once
// A software renderer drawing into a surface of its own: frames with no display and no video
// driver at all (screenshots, tests).

#include "engine/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextCache.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool Ok() const { return renderer != nullptr; }
    const std::string& Error() const { return error; }

    SdlRenderer& Drawer() { return *drawer; }
    TextCache& Text() { return *text; }
    // Draws the world and answers its pixels (0xAARRGGBB, row 0 at the top).
    std::vector<std::uint32_t> Render(const World& world);
    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
    std::string error;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<SdlRenderer> drawer;
};

} // namespace engine::sdl
