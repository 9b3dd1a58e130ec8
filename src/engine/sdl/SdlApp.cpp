/*
 * Owns the window and runs the game loop around the engine. Start brings up SDL, the renderer,
 * sound and controllers, and Run then repeats the same round: handle waiting events, advance the
 * logic by the time that passed, hand sound sources to the mixer, draw and present. Events go
 * first to the window, keyboard and audio handling; what remains goes to an open overlay or else
 * to the controllers and the pointer. Start must succeed before Run, because the loop uses the
 * drawer and audio objects without checking them.
 */
#include "engine/sdl/SdlApp.h"

#include "engine/Engine.h"
#include "engine/PngWriter.h"
#include "engine/sdl/WidgetPress.h"

#include <cstdlib>

namespace engine::sdl {

namespace {

// Without vsync (or when it does not block, as under Xvfb) a frame takes at least this long.
constexpr double MIN_FRAME_SECONDS = 1.0 / 250;
constexpr const char* CLOSE_BUTTON = "ButtonClose";
// The ad panel's close mark: this many canvas units square in the top-right corner.
constexpr float CLOSE_MARK_SIZE = 40;

// Leaves the output untouched and returns false for a key the game does not use.
bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_LEFT:
        key = Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Key::Right;
        return true;
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_z:
        key = Key::Z;
        return true;
    case SDLK_x:
        key = Key::X;
        return true;
    case SDLK_r:
        key = Key::R;
        return true;
    case SDLK_ESCAPE:
        key = Key::Escape;
        return true;
    default:
        return false;
    }
}

} // namespace

// Tears down in dependency order and copes with a Start that stopped halfway. Controllers and
// audio close while SDL is still up, the drawer and text cache go before the renderer they work
// with, the renderer goes before its window, and SDL_Quit comes last.
SdlApp::~SdlApp() {
    controllers.reset();
    // The engine holds a plain pointer to the mixer, so it is cleared before the object is freed,
    // and only if it still points to this one.
    if (Engine::Get().audioSink == audio.get()) {
        Engine::Get().audioSink = nullptr;
    }
    audio.reset();
    drawer.reset();
    text.reset();
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    if (videoStarted) {
        SDL_Quit();
    }
}

// On failure this returns with a message and leaves whatever was already created to the
// destructor.
bool SdlApp::Start(const AppOptions& options, std::string& error) {
    // Hints are set before what they affect: fullscreen stays up when focus is lost, textures keep
    // sharp pixels, and touches do not also arrive as mouse events.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    // Set as soon as SDL is up, so the destructor shuts it down even when a later step fails.
    videoStarted = true;
    // With no display SDL falls back to its offscreen driver by itself; a window there would
    // never be seen, so that counts as no display unless the driver was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, the driver "offscreen" is refused here; with
    // SDL_VIDEODRIVER=offscreen the names match and start-up goes on.
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
        error = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or run under xvfb-run)";
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
    if (window == nullptr) {
        error = std::string("the window did not open (") + SDL_GetError() + ")";
        return false;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        // Machines without a usable accelerated renderer still get a window, drawn in software.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // The flag passed at creation is only a request, so the renderer is asked what it really
        // does; Run paces itself by the answer.
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    text = std::make_unique<TextCache>();
    drawer = std::make_unique<SdlRenderer>(renderer, *text);
    drawer->debugOutlines = options.debugOutlines;
    audio = std::make_unique<SdlAudio>();
    Engine::Get().audioSink = audio.get();
    controllers = std::make_unique<Controllers>();

    Engine::Get().platform.openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    // Needs the drawer, which supplies the output size, so it cannot run earlier in Start.
    UpdateScreenInfo();

    if (const char* path = std::getenv("CRATEBOUND_SCREENSHOT"); path != nullptr && *path != '\0') {
        screenshotPath = path;
        if (const char* steps = std::getenv("CRATEBOUND_SCREENSHOT_STEPS")) {
            // Text that is not a number parses as 0 and negative values are raised to 0, both
            // meaning the first frame drawn; without the variable the default of 120 stays.
            screenshotStep = std::max(0L, std::strtol(steps, nullptr, 10));
        }
        const char* exitAfter = std::getenv("CRATEBOUND_EXIT_AFTER_SCREENSHOT");
        exitAfterScreenshot = exitAfter != nullptr && std::string(exitAfter) == "1";
    }
    return true;
}

void SdlApp::UpdateScreenInfo() {
    Screen& screen = Engine::Get().platform.screen;
    int w = 0;
    int h = 0;
    // The size is in output pixels, not window points, so on a high-density display it can be
    // larger than the window size.
    drawer->OutputSize(w, h);
    screen.width = w;
    screen.height = h;
    // The window is the game's screen: its shape decides the layout of the controls.
    screen.resolutionWidth = w;
    screen.resolutionHeight = h;
    float ddpi = 0;
    // The display index is negative on error and is then taken as display 0. When the density
    // cannot be read, the previous dpi value stays.
    if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0) {
        screen.dpi = ddpi;
    }
}

bool SdlApp::IsFullscreen() const {
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlApp::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Updated at once, so the layout does not wait for the size event.
    UpdateScreenInfo();
}

void SdlApp::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    // Auto-repeat is ignored, so holding F11 toggles once. The return keeps the shortcut's key
    // press from the game.
    if (down && key.repeat == 0) {
        if (key.keysym.sym == SDLK_F11 ||
            (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0)) {
            ToggleFullscreen();
            return;
        }
    }
    Key mapped{};
    if (!MapKey(key.keysym.sym, mapped)) {
        return;
    }
    World& world = Engine::Get().world;
    const bool covered = overlayShown && overlayShown();
    // While an overlay is shown, both the press and the release of Escape stop here, so the game's
    // input does not see the key and the pause panel under the overlay does not react.
    if (mapped == Key::Escape && covered) {
        if (down && key.repeat == 0 && closeOverlay) {
            closeOverlay();
        }
        return;
    }
    Engine::Get().input.KeyEvent(mapped, down);
    if (mapped == Key::Escape && key.repeat == 0) {
        // Escape goes back: it closes the panel that is open (the pause panel's close button) or
        // else presses the pause button.
        if (down) {
            // The name of the button that took the press is kept, because the press may open or
            // close a panel; the key release must go to that same button and not to whichever one
            // would be chosen by then.
            escapeTarget = PressNamedButton(world, CLOSE_BUTTON) ? CLOSE_BUTTON
                           : PressNamedButton(world, Controllers::WidgetName(Controllers::Action::PAUSE))
                               ? Controllers::WidgetName(Controllers::Action::PAUSE)
                               : nullptr;
        } else if (escapeTarget != nullptr) {
            ReleaseNamedButton(world, escapeTarget);
            escapeTarget = nullptr;
        }
    }
}

void SdlApp::HandleEvent(const SDL_Event& event) {
    World& world = Engine::Get().world;
    switch (event.type) {
    case SDL_QUIT:
        running = false;
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateScreenInfo();
            break;
        default:
            break;
        }
        return;
    case SDL_AUDIODEVICEADDED:
    case SDL_AUDIODEVICEREMOVED:
        audio->HandleEvent(event);
        return;
    default:
        break;
    }
    if (overlayShown && overlayShown()) {
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && closeOverlay) {
            int ww = 0;
            SDL_GetWindowSize(window, &ww, nullptr);
            // The mark scales with the window's width: at 1280 points it is 40 * 1280 / 640 = 80,
            // so a click counts from x = 1200 rightwards and down to y = 80. Mouse events and this
            // window size are both in points, so no pixel conversion is needed.
            const int mark = static_cast<int>(CLOSE_MARK_SIZE * static_cast<float>(ww) / 640);
            if (event.button.x >= ww - mark && event.button.y <= mark) {
                closeOverlay();
            }
        }
        return;
    }
    // Both handlers get the event and each ignores the types it does not know.
    controllers->HandleEvent(event, world);
    int ww = 0;
    int wh = 0;
    // The pointer code needs both sizes: window points for the mouse, output pixels for
    // hit-testing.
    SDL_GetWindowSize(window, &ww, &wh);
    int ow = 0;
    int oh = 0;
    drawer->OutputSize(ow, oh);
    pointer.HandleEvent(event, world, ww, wh, ow, oh);
}

void SdlApp::MaybeScreenshot() {
    if (screenshotPath.empty() || Engine::Get().frameCount < screenshotStep) {
        return;
    }
    int w = 0;
    int h = 0;
    // Read after drawing and before presenting, since the contents of the back buffer are not
    // defined once it has been presented.
    const std::vector<std::uint32_t> pixels = SdlRenderer::ReadPixels(renderer, w, h);
    if (pixels.empty() || !WritePng(screenshotPath, w, h, pixels.data())) {
        Engine::Get().platform.ErrorLog("screenshot not written: " + screenshotPath);
    }
    // An empty path marks the job as done, also after a failed write, so there is one attempt and
    // not one per frame.
    screenshotPath.clear();
    if (exitAfterScreenshot) {
        // Ends the loop after the current frame has been presented.
        running = false;
    }
}

int SdlApp::Run() {
    running = true;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            HandleEvent(event);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the same point in the previous round, so the time spent drawing, waiting
        // for vsync and sleeping is all counted.
        runner.Advance(static_cast<double>(now - previous) / frequency);
        previous = now;
        // Comes after the logic step, so sources created in it get the mixer and the sound of
        // removed ones stops before the next frame is shown.
        audio->AttachSources(Engine::Get().world);
        if (beforeDraw) {
            beforeDraw();
        }
        drawer->Draw(Engine::Get().world);
        MaybeScreenshot();
        SDL_RenderPresent(renderer);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        // The minimum is 4 ms: a frame that took 1 ms sleeps 3 ms. Without vsync a frame of 10 ms
        // still sleeps the lower bound of 1 ms, which gives the processor up once per round; with
        // working vsync, frames over 4 ms do not sleep.
        if (!vsync || spent < MIN_FRAME_SECONDS) {
            SDL_Delay(static_cast<Uint32>(std::max(1.0, (MIN_FRAME_SECONDS - spent) * 1000.0)));
        }
    }
    // Saved values are flushed once the loop has ended, whatever ended it.
    if (KeyValueStore* store = Engine::Get().store) {
        store->Flush();
    }
    return 0;
}

} // namespace engine::sdl
