/*
 * Merges the state of the open game controllers into one pressed-or-not flag per action and turns
 * changes of those flags into presses and releases of named on-screen buttons. Events only say
 * that something changed: HandleEvent keeps the pad map current, then Refresh polls the pads and
 * compares the result with the flags of the previous poll. A pad that is pulled out while a button
 * is down therefore releases that button in the same pass.
 */
#include "engine/sdl/Controllers.h"

#include "engine/Engine.h"
#include "engine/sdl/WidgetPress.h"

#include <cstdlib>

namespace engine::sdl {

Controllers::Controllers() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Engine::Get().platform.ErrorLog(std::string("controllers: not available (") + SDL_GetError() + ")");
        return;
    }
    started = true;
    // SDL reads SDL_GAMECONTROLLERCONFIG itself; the file variable is read here as well, since
    // only newer SDL versions look at it on their own.
    if (const char* file = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE"); file != nullptr && *file != '\0') {
        // Mappings must be added before the pads are opened below, since SDL_IsGameController
        // accepts only devices that have a mapping.
        if (SDL_GameControllerAddMappingsFromFile(file) < 0) {
            Engine::Get().platform.ErrorLog(std::string("controllers: mappings file not read (") +
                                            SDL_GetError() + ")");
        }
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        Open(i);
    }
}

Controllers::~Controllers() {
    // Pads are closed while the subsystem is still up; the quit below runs only if the
    // constructor's start succeeded.
    for (auto& [id, pad] : pads) {
        SDL_GameControllerClose(pad);
    }
    pads.clear();
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// The names are string literals, so callers may keep the pointer; SdlApp does so for Escape.
const char* Controllers::WidgetName(Action action) {
    switch (action) {
    case Action::LEFT:
        return "ButtonLeft";
    case Action::RIGHT:
        return "ButtonRight";
    case Action::JUMP:
        return "ButtonJump";
    case Action::PUNCH:
        return "ButtonPunch";
    case Action::MAKE_BOX:
        return "ButtonMakeBox";
    case Action::PAUSE:
        return "ButtonPause";
    case Action::COUNT:
        break;
    }
    return "";
}

void Controllers::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad can be offered twice, by the constructor's scan and by an added event, so the instance
    // id decides whether it is already open.
    if (pads.count(id) != 0) {
        return;
    }
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        pads[id] = pad;
    }
}

void Controllers::HandleEvent(const SDL_Event& event, World& world) {
    if (!started) {
        return;
    }
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added event "which" is a device index; for a removed event it is the instance id,
        // the key of the map.
        Open(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = pads.find(event.cdevice.which); it != pads.end()) {
            SDL_GameControllerClose(it->second);
            pads.erase(it);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        break;
    default:
        return;
    }
    Refresh(world);
}

void Controllers::Refresh(World& world) {
    std::array<bool, ACTION_COUNT> now{};
    auto set = [&now](Action a) { now[static_cast<std::size_t>(a)] = true; };
    // Two levels stop a stick near the threshold from flickering: x = -12000 does not start LEFT
    // (limit -16000), but keeps it going once held (limit -8000).
    const int leftLevel = Held(Action::LEFT) ? STICK_RELEASE : STICK_PRESS;
    const int rightLevel = Held(Action::RIGHT) ? STICK_RELEASE : STICK_PRESS;
    for (const auto& [id, pad] : pads) {
        const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -leftLevel) {
            set(Action::LEFT);
        }
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > rightLevel) {
            set(Action::RIGHT);
        }
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A)) {
            set(Action::JUMP);
        }
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_X)) {
            set(Action::PUNCH);
        }
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_Y)) {
            set(Action::MAKE_BOX);
        }
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_START)) {
            set(Action::PAUSE);
        }
    }
    for (std::size_t i = 0; i < ACTION_COUNT; ++i) {
        if (now[i] == held[i]) {
            continue;
        }
        // Stored before the button is called, so Held already gives the new state while its
        // handler runs.
        held[i] = now[i];
        const char* name = WidgetName(static_cast<Action>(i));
        if (now[i]) {
            PressNamedButton(world, name);
        } else {
            ReleaseNamedButton(world, name);
        }
    }
}

} // namespace engine::sdl
