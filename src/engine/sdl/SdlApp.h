#pragma once
// The game in a window: SDL start-up with fallbacks, the resizable window (F11 and Alt+Enter
// toggle fullscreen), vsync with the logic at a fixed 60 steps per second through the Runner's
// accumulator, keyboard, mouse, touch and game controllers, the mixer, and focus changes.
// Environment for automated runs: CRATEBOUND_SCREENSHOT=FILE.png writes the window's pixels
// after CRATEBOUND_SCREENSHOT_STEPS (default 120) logic steps; CRATEBOUND_EXIT_AFTER_SCREENSHOT=1
// then quits.

#include "engine/Runner.h"
#include "engine/sdl/Controllers.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextCache.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine::sdl {

struct AppOptions {
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::string title = "Cratebound";
    bool debugOutlines = false;
};

class SdlApp {
public:
    SdlApp() = default;
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window, renderer, mixer and controllers; false with a message when there is no
    // display to open a window on.
    bool Start(const AppOptions& options, std::string& error);
    // Runs until the window closes; answers the exit code.
    int Run();

    // Called once per frame before drawing.
    std::function<void()> beforeDraw;
    // While a full-screen overlay (an ad drawn in our window) is shown, pointer and controller
    // input does not reach the widgets under it and Escape closes it.
    std::function<bool()> overlayShown;
    std::function<void()> closeOverlay;
    SdlRenderer* Drawer() { return drawer.get(); }
    Runner& StepRunner() { return runner; }
    SdlAudio* Audio() { return audio.get(); }
    void RequestQuit() { running = false; }
    bool IsFullscreen() const;

private:
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void ToggleFullscreen();
    void UpdateScreenInfo();
    void MaybeScreenshot();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<SdlRenderer> drawer;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<Controllers> controllers;
    PointerInput pointer;
    Runner runner;
    bool running = false;
    bool vsync = false;
    bool videoStarted = false;
    std::string screenshotPath;
    long long screenshotStep = 120;
    bool exitAfterScreenshot = false;
    const char* escapeTarget = nullptr; // the button Escape pressed, released with the key
};

} // namespace engine::sdl
