/*
 * Renders a world without a window by drawing through SDL's software renderer into a memory
 * surface and reading the pixels back. The constructor builds surface, renderer, text cache and
 * drawer in that order, and a failure leaves the renderer null with the SDL message kept.
 */
#include "engine/sdl/Offscreen.h"

namespace engine::sdl {

Offscreen::Offscreen(int w, int h) : width(w), height(h) {
    // Sharp pixels: the hint applies to every texture made from here on.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // After either early return the drawer and text cache stay null, so Ok() has to be checked
    // before Drawer() or Text() is used.
    if (surface == nullptr) {
        error = SDL_GetError();
        return;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = SDL_GetError();
        return;
    }
    text = std::make_unique<TextCache>();
    drawer = std::make_unique<SdlRenderer>(renderer, *text);
}

Offscreen::~Offscreen() {
    // Reverse order of creation: the drawer refers to the text cache and the renderer, and the
    // renderer draws into the surface.
    drawer.reset();
    text.reset();
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

std::vector<std::uint32_t> Offscreen::Render(const World& world) {
    if (!Ok()) {
        return {};
    }
    drawer->Draw(world);
    int w = 0;
    int h = 0;
    return SdlRenderer::ReadPixels(renderer, w, h);
}

} // namespace engine::sdl
