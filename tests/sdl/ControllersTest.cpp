/*
 * Checks how gamepad input becomes presses and releases of the play scene's on-screen buttons,
 * with SDL's virtual joysticks in place of hardware. A test sets a button or axis on the virtual
 * pad; Pump then lets SDL turn that into events and passes them to Controllers, which calls the
 * handlers of the matching button in the world. Those handlers write to a log, which the test
 * compares in full, so a repeated or stray gesture fails it too. In the pad tests Controllers is
 * constructed first, then the pad is attached and pumped once so that it is picked up.
 */
#include "engine/sdl/Controllers.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Action = engine::sdl::Controllers::Action;

// The play scene's control buttons, each logging its gestures.
class ControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset(false);
        auto& world = engine::Engine::Get().world;
        engine::SceneObject* canvas = world.CreateObject("canvas");
        world.AddComponent<engine::Canvas>(canvas);
        for (Action a :
             {Action::LEFT, Action::RIGHT, Action::JUMP, Action::PUNCH, Action::MAKE_BOX, Action::PAUSE}) {
            // The objects are named by the same function Controllers offers, while the tests spell
            // out the expected names, so a changed name shows up as a failure.
            const std::string name = engine::sdl::Controllers::WidgetName(a);
            engine::SceneObject* o = world.CreateObject(name, canvas);
            world.AddComponent<engine::RectTransform>(o);
            world.AddComponent<engine::Image>(o);
            auto* b = world.AddComponent<engine::Button>(o);
            // The name is captured by copy because it ends with this loop pass. The log is reached
            // through the fixture, which outlives the scene that TearDown resets.
            b->onPress = [this, name] { log.push_back(name + " press"); };
            b->onRelease = [this, name] { log.push_back(name + " release"); };
        }
    }
    // The handle is closed before its device is detached. A null handle or an index of -1 means
    // there is nothing left to undo, either because no pad was attached or because the test
    // removed it itself.
    void TearDown() override {
        if (joystick != nullptr) {
            SDL_JoystickClose(joystick);
        }
        if (virtualIndex >= 0) {
            SDL_JoystickDetachVirtual(virtualIndex);
        }
        engine::Engine::Reset(false);
    }

    int AttachPad(Uint16 type) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // The type lets SDL treat the device as a game controller. With one slot for every
        // standard axis and button, the controller enum values can serve directly as joystick
        // indexes in Button and Axis.
        desc.type = type;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        virtualIndex = SDL_JoystickAttachVirtualEx(&desc);
        // These are EXPECTs because a fatal ASSERT can only be used in a function that returns
        // void.
        EXPECT_GE(virtualIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(virtualIndex);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        return virtualIndex;
    }

    // Values set on a virtual joystick take effect at the next SDL update, so the updates must
    // come before polling. Every event is passed on, including those for added and removed
    // devices.
    void Pump(engine::sdl::Controllers& pads) {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            pads.HandleEvent(e, engine::Engine::Get().world);
        }
    }
    void Button(engine::sdl::Controllers& pads, SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? SDL_PRESSED : SDL_RELEASED);
        Pump(pads);
    }
    void Axis(engine::sdl::Controllers& pads, SDL_GameControllerAxis a, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, a, value);
        Pump(pads);
    }

    std::vector<std::string> log;
    int virtualIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(ControllersTest, PadButtonsReachTheOnScreenButtonHandlers) {
    engine::sdl::Controllers pads;
    ASSERT_TRUE(pads.Available());
    AttachPad(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    Pump(pads);
    ASSERT_EQ(pads.Count(), 1u);

    const std::pair<SDL_GameControllerButton, const char*> table[] = {
        {SDL_CONTROLLER_BUTTON_A, "ButtonJump"},         {SDL_CONTROLLER_BUTTON_X, "ButtonPunch"},
        {SDL_CONTROLLER_BUTTON_Y, "ButtonMakeBox"},      {SDL_CONTROLLER_BUTTON_START, "ButtonPause"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "ButtonLeft"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "ButtonRight"},
    };
    for (const auto& [button, widget] : table) {
        log.clear();
        Button(pads, button, true);
        Button(pads, button, false);
        EXPECT_EQ(
            log, (std::vector<std::string>{std::string(widget) + " press", std::string(widget) + " release"}))
            << widget;
    }
    log.clear();
    Button(pads, SDL_CONTROLLER_BUTTON_B, true); // east has no meaning
    EXPECT_TRUE(log.empty());
}

// The values narrow down both levels. -12000 does not press and -20000 does; -10000 keeps the hold
// although it could not have started one, and -4000 ends it. Without the gap between the levels, a
// stick resting near one of them would flicker between press and release.
TEST_F(ControllersTest, TheLeftStickHoldsWithHysteresis) {
    engine::sdl::Controllers pads;
    AttachPad(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    Pump(pads);
    Axis(pads, SDL_CONTROLLER_AXIS_LEFTX, -12000); // under the press level
    EXPECT_TRUE(log.empty());
    Axis(pads, SDL_CONTROLLER_AXIS_LEFTX, -20000);
    Axis(pads, SDL_CONTROLLER_AXIS_LEFTX, -10000); // above the release level: still held
    EXPECT_EQ(log, (std::vector<std::string>{"ButtonLeft press"}));
    Axis(pads, SDL_CONTROLLER_AXIS_LEFTX, -4000);
    Axis(pads, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(log, (std::vector<std::string>{"ButtonLeft press", "ButtonLeft release", "ButtonRight press"}));
}

TEST_F(ControllersTest, UnpluggingAPadReleasesWhatItHeld) {
    engine::sdl::Controllers pads;
    AttachPad(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    Pump(pads);
    // The button is left down on purpose, so that the release in the log can only come from the
    // pad's removal.
    Button(pads, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(virtualIndex);
    // Cleared, like the handle above, so that TearDown does not close or detach the same pad a
    // second time.
    virtualIndex = -1;
    Pump(pads);
    EXPECT_EQ(pads.Count(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"ButtonRight press", "ButtonRight release"}));
}

TEST_F(ControllersTest, MappingsFileFromTheEnvironmentIsReadAndAMissingOneIsNotFatal) {
    const char* guid = "03000000c0de0000f00d000000010000";
    const std::string path = std::string(CB_BINARY_DIR) + "/test_sdl_mappings.txt";
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The line uses SDL's mapping format, where a:b3 binds A to joystick button 3. SDL skips
    // mappings for another platform, so this one counts only on Linux.
    std::fprintf(f, "%s,Pad From File,a:b3,x:b0,platform:Linux,\n", guid);
    std::fclose(f);
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", path.c_str(), 1);
    {
        engine::sdl::Controllers pads;
        EXPECT_TRUE(pads.Available());
        char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
        // SDL returns null for an unknown id, which must not reach std::string, and otherwise a
        // string that the caller frees with SDL_free.
        ASSERT_NE(mapping, nullptr);
        EXPECT_NE(std::string(mapping).find("Pad From File"), std::string::npos);
        SDL_free(mapping);
    }
    std::remove(path.c_str());

    std::vector<std::string> lines;
    engine::Engine::Get().platform.errorLogSink = [&lines](const std::string& line) {
        lines.push_back(line);
    };
    // Set before the constructor runs, which must report the unreadable file and still leave pads
    // available.
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", "/nonexistent/mappings.txt", 1);
    {
        engine::sdl::Controllers pads;
        EXPECT_TRUE(pads.Available());
    }
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    // The sink was installed after the readable file had been handled, so this one line belongs to
    // the missing file.
    EXPECT_EQ(lines.size(), 1u);
    engine::Engine::Get().platform.errorLogSink = nullptr;
}

} // namespace
