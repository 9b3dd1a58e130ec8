#pragma once
// SDL game controllers with hot-plug, routed into the same handlers as the on-screen buttons:
// the d-pad and the left stick press "ButtonLeft" / "ButtonRight", south "ButtonJump", west
// "ButtonPunch", north "ButtonMakeBox", start "ButtonPause" (the play scene's widget names). Mappings come
// from SDL's own database, SDL_GAMECONTROLLERCONFIG and the file named by SDL_GAMECONTROLLERCONFIG_FILE. When
// the subsystem does not start, there are simply no controllers.

#include "engine/World.h"

#include <SDL.h>

#include <array>
#include <map>
#include <string>

namespace engine::sdl {

class Controllers {
public:
    enum class Action { LEFT, RIGHT, JUMP, PUNCH, MAKE_BOX, PAUSE, COUNT };
    static constexpr std::size_t ACTION_COUNT = static_cast<std::size_t>(Action::COUNT);
    // The stick must pass this to count as held, and fall back under the release level to let go.
    static constexpr int STICK_PRESS = 16000;
    static constexpr int STICK_RELEASE = 8000;

    Controllers();
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    bool Available() const { return started; }
    std::size_t Count() const { return pads.size(); }
    static const char* WidgetName(Action action);

    // Device added/removed, buttons and axes; presses and releases the named widget buttons.
    void HandleEvent(const SDL_Event& event, World& world);
    bool Held(Action action) const { return held[static_cast<std::size_t>(action)]; }

private:
    void Open(int deviceIndex);
    void Refresh(World& world);

    bool started = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::array<bool, ACTION_COUNT> held{};
};

} // namespace engine::sdl
