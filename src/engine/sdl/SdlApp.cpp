#include "engine/sdl/SdlApp.h"

#include <SDL.h>

namespace engine::sdl {

bool VideoAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

} // namespace engine::sdl
