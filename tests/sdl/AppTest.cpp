/*
 * Runs the application's window loop without a real display, on SDL's dummy video and audio
 * drivers, and checks how it reacts to queued events. A test that runs the loop resets the global
 * engine, builds a scene if it needs one, starts an SdlApp, pushes events onto SDL's queue and
 * then calls Run, which works through them. Run blocks until something ends it, so a test either
 * sets the environment variables that make it quit after a screenshot or queues SDL_QUIT last. The
 * engine and the environment are shared by the whole process, so what one test sets is still there
 * for the next.
 */
#include "PngDecode.h"
#include "SdlTestSupport.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Probe : engine::Behaviour {
    int updates = 0;
    bool sawSpace = false;
    std::vector<bool> focus;
    void Update() override {
        ++updates;
        // The key is polled in each update, so the result is latched: once Space was seen held,
        // later updates cannot clear it.
        sawSpace = sawSpace || engine::Engine::Get().input.GetKey(engine::Key::Space);
    }
    void OnFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST(SdlAppTest, WithoutADisplayPlaySaysSoInsteadOfOpeningAnInvisibleWindow) {
    // SDL could find a display through either of the first two, and the third may still name the
    // dummy driver from another test. Tests that need a driver set it again themselves.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    engine::Engine::Reset(false);
    engine::sdl::SdlApp app;
    std::string error;
    EXPECT_FALSE(app.Start(engine::sdl::AppOptions{}, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST(SdlAppTest, RunsFixedStepsTakesKeysFocusAndEscapeAndWritesAScreenshot) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string shot = std::string(CB_BINARY_DIR) + "/test_sdl_window.png";
    // An old picture is deleted first, so the file decoded at the end can only come from this run.
    std::remove(shot.c_str());
    setenv("CRATEBOUND_SCREENSHOT", shot.c_str(), 1);
    setenv("CRATEBOUND_SCREENSHOT_STEPS", "3", 1);
    setenv("CRATEBOUND_EXIT_AFTER_SCREENSHOT", "1", 1);

    engine::Engine::Reset(false);
    auto& world = engine::Engine::Get().world;
    sdltest::AddSprite("box", sdltest::AddPicture("red", 32, 32, sdltest::RED), 16, -16);
    auto* probe = world.AddComponent<Probe>(world.CreateObject("probe"));
    engine::SceneObject* canvas = world.CreateObject("canvas");
    world.AddComponent<engine::Canvas>(canvas);
    engine::SceneObject* pauseObject = world.CreateObject("ButtonPause", canvas);
    auto* pause = world.AddComponent<engine::Button>(pauseObject);
    int pauseClicks = 0;
    pause->onClick = [&pauseClicks] { ++pauseClicks; };

    engine::sdl::SdlApp app;
    std::string error;
    ASSERT_TRUE(app.Start(engine::sdl::AppOptions{}, error)) << error;
    // Space is pressed and not released, so it still counts as held when the steps poll it.
    PushKey(SDLK_SPACE, true);
    PushKey(SDLK_ESCAPE, true);
    PushKey(SDLK_ESCAPE, false);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);

    EXPECT_EQ(app.Run(), 0);
    EXPECT_GE(engine::Engine::Get().frameCount, 3);
    // Run may do more than three steps, so the exact count is left open; what must hold is one
    // Update per counted frame.
    EXPECT_EQ(probe->updates, engine::Engine::Get().frameCount);
    EXPECT_TRUE(probe->sawSpace);
    EXPECT_EQ(probe->focus, (std::vector<bool>{false}));
    EXPECT_EQ(pauseClicks, 1);

    const sdltest::Decoded png = sdltest::Decode(sdltest::ReadFile(shot));
    // The size is asserted because the pixel indexes below are computed from a width of 1280 and
    // would be wrong, or out of bounds, for another size.
    ASSERT_EQ(png.width, 1280u);
    ASSERT_EQ(png.height, 720u);
    // The index is row * 1280 + column, so this is the pixel at (30, 30). Setting the top byte on
    // the decoded value leaves only the colour to compare.
    EXPECT_EQ(png.pixels[30 * 1280 + 30] | 0xFF000000u, sdltest::RED);
    EXPECT_EQ(png.pixels[100 * 1280 + 100] | 0xFF000000u, sdltest::BLACK);
    std::remove(shot.c_str());
    unsetenv("CRATEBOUND_SCREENSHOT");
}

} // namespace

namespace {

// Runs the window loop on the dummy driver until its first screenshot, with these events queued.
void RunBriefly(engine::sdl::SdlApp& app, const std::vector<SDL_Keycode>& taps) {
    const std::string shot = std::string(CB_BINARY_DIR) + "/test_sdl_escape.png";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("CRATEBOUND_SCREENSHOT", shot.c_str(), 1);
    setenv("CRATEBOUND_SCREENSHOT_STEPS", "2", 1);
    setenv("CRATEBOUND_EXIT_AFTER_SCREENSHOT", "1", 1);
    std::string error;
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // expectations.
    ASSERT_TRUE(app.Start(engine::sdl::AppOptions{}, error)) << error;
    // The keys are queued after Start, because SDL accepts events only once its event system is
    // running.
    for (SDL_Keycode key : taps) {
        PushKey(key, true);
        PushKey(key, false);
    }
    app.Run();
    std::remove(shot.c_str());
    unsetenv("CRATEBOUND_SCREENSHOT");
}

TEST(SdlAppTest, EscapeClosesWhatIsOpenBeforeItPauses) {
    struct Case {
        bool panelOpen;
        bool adShown;
        int closeClicks, pauseClicks, adsClosed;
    };
    // The cases fix the order in which Escape looks for something to close: the ad, then the
    // panel, then the pause button. With both panel and ad open only adsClosed becomes 1, so one
    // tap does one thing.
    const Case cases[] = {{false, false, 0, 1, 0}, {true, false, 1, 0, 0}, {true, true, 0, 0, 1}};
    for (const Case& c : cases) {
        engine::Engine::Reset(false);
        auto& world = engine::Engine::Get().world;
        engine::SceneObject* canvas = world.CreateObject("canvas");
        world.AddComponent<engine::Canvas>(canvas);
        int closeClicks = 0;
        int pauseClicks = 0;
        int adsClosed = 0;
        auto* pause = world.AddComponent<engine::Button>(world.CreateObject("ButtonPause", canvas));
        pause->onClick = [&pauseClicks] { ++pauseClicks; };
        engine::SceneObject* closeObject = world.CreateObject("ButtonClose", canvas);
        world.AddComponent<engine::Button>(closeObject)->onClick = [&closeClicks] { ++closeClicks; };
        // An inactive close button stands for a closed panel; Escape must pass over it and reach
        // the pause button.
        closeObject->SetActive(c.panelOpen);

        engine::sdl::SdlApp app;
        app.overlayShown = [&c] { return c.adShown; };
        app.closeOverlay = [&adsClosed] { ++adsClosed; };
        RunBriefly(app, {SDLK_ESCAPE});
        EXPECT_EQ(closeClicks, c.closeClicks) << c.panelOpen << c.adShown;
        EXPECT_EQ(pauseClicks, c.pauseClicks) << c.panelOpen << c.adShown;
        EXPECT_EQ(adsClosed, c.adsClosed) << c.panelOpen << c.adShown;
    }
    // The last scene's buttons still refer to counters that ended with the loop body, so the scene
    // is dropped here.
    engine::Engine::Reset(false);
}

TEST(SdlAppTest, F11AndAltEnterToggleFullscreen) {
    struct Case {
        bool startFullscreen;
        std::vector<std::pair<SDL_Keycode, Uint16>> keys;
        bool fullscreen;
    };
    // Each listed toggle flips the state once. In the last case F11 turns fullscreen on and right
    // Alt with Enter turns it off again, so false ends as false.
    const Case cases[] = {
        {false, {{SDLK_F11, KMOD_NONE}}, true},
        {true, {{SDLK_F11, KMOD_NONE}}, false},
        {false, {{SDLK_RETURN, KMOD_LALT}}, true},
        {false, {{SDLK_RETURN, KMOD_NONE}}, false}, // Enter alone is no toggle
        {false, {{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_RALT}}, false},
    };
    for (const Case& c : cases) {
        engine::Engine::Reset(false);
        engine::sdl::SdlApp app;
        engine::sdl::AppOptions options;
        options.fullscreen = c.startFullscreen;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        ASSERT_TRUE(app.Start(options, error)) << error;
        for (const auto& [key, mod] : c.keys) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = key;
            // The modifier travels inside the key event, so no separate Alt press is queued.
            e.key.keysym.mod = mod;
            SDL_PushEvent(&e);
        }
        // The loop handles the queued keys, then the quit behind them.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        app.Run();
        EXPECT_EQ(app.IsFullscreen(), c.fullscreen)
            << c.keys.size() << " keys, starting " << c.startFullscreen;
    }
    engine::Engine::Reset(false);
}

} // namespace
