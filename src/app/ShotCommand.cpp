// `cratebound shot`: one frame of a scene drawn offscreen to a PNG file, with no display, no
// window and no sound card: a software renderer drawing into a surface.

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/InputScript.h"
#include "app/UsageError.h"
#include "engine/Engine.h"
#include "engine/PngWriter.h"
#include "engine/Runner.h"
#include "engine/sdl/Controllers.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/WidgetPress.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "services/LocalAds.h"
#include "services/MemoryStore.h"
#include "title/TitleScene.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct ShotOptions {
    std::string out;
    std::string scene = "game";
    int stage = 1;
    long frames = 0;
    std::string inputFile;
    int width = 1280;
    int height = 720;
    std::string lang;
    bool debugOutlines = false;
    bool pause = false; // press the pause button after the frames
};

int Usage(const char* message) {
    std::fprintf(stderr,
                 "cratebound shot: %s\n"
                 "usage: cratebound shot --out FILE.png [--scene title|game] [--stage N] [--frames K]\n"
                 "                       [--input-file F] [--size WxH] [--lang en|ja] [--pause]\n"
                 "                       [--debug-outlines]\n",
                 message);
    return 2;
}

bool ParseInt(const std::string& text, long min, long max, long& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0' || v < min || v > max) {
        return false;
    }
    value = v;
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    long lw = 0;
    long lh = 0;
    if (x == std::string::npos || !ParseInt(text.substr(0, x), 16, 8192, lw) ||
        !ParseInt(text.substr(x + 1), 16, 8192, lh)) {
        return false;
    }
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

// 0 on success, else the exit code after the message.
int Parse(int argc, char** argv, ShotOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        auto value = [&]() { return std::string(argv[++i]); };
        long n = 0;
        if (arg == "--debug-outlines") {
            o.debugOutlines = true;
        } else if (arg == "--pause") {
            o.pause = true;
        } else if (!hasValue) {
            return Usage(("missing value or unknown option: " + arg).c_str());
        } else if (arg == "--out") {
            o.out = value();
        } else if (arg == "--scene") {
            o.scene = value();
            if (o.scene != "title" && o.scene != "game") {
                return Usage("--scene is title or game");
            }
        } else if (arg == "--stage") {
            if (!ParseInt(value(), 1, 21, n)) {
                return Usage("--stage is a number from 1 to 21");
            }
            o.stage = static_cast<int>(n);
        } else if (arg == "--frames") {
            if (!ParseInt(value(), 0, 1000000, n)) {
                return Usage("--frames is a number from 0 to 1000000");
            }
            o.frames = n;
        } else if (arg == "--input-file") {
            o.inputFile = value();
        } else if (arg == "--size") {
            if (!ParseSize(value(), o.width, o.height)) {
                return Usage("--size is WxH, each from 16 to 8192");
            }
        } else if (arg == "--lang") {
            o.lang = value();
            if (o.lang != "en" && o.lang != "ja") {
                return Usage("--lang is en or ja");
            }
        } else {
            return Usage(("unknown option: " + arg).c_str());
        }
    }
    if (o.out.empty()) {
        return Usage("--out FILE.png is required");
    }
    return 0;
}

// Presses and releases the play scene's controls through their handlers, as the on-screen
// buttons do, whenever the script's held keys change.
void ApplyKeys(const HeldKeys& want, HeldKeys& have) {
    engine::SceneObject* obj = engine::Engine::Get().world.Find("GameManager");
    GameManager* gm = obj != nullptr ? obj->GetComponent<GameManager>() : nullptr;
    if (gm == nullptr) {
        have = HeldKeys{};
        return;
    }
    auto toggle = [gm](bool w, bool& h, void (GameManager::*press)(), void (GameManager::*release)()) {
        if (w != h) {
            h = w;
            (gm->*(w ? press : release))();
        }
    };
    toggle(want.left, have.left, &GameManager::PushLeftButton, &GameManager::ReleaseLeftButton);
    toggle(want.right, have.right, &GameManager::PushRightButton, &GameManager::ReleaseRightButton);
    toggle(want.jump, have.jump, &GameManager::PushJumpButton, &GameManager::ReleaseJumpButton);
    toggle(want.punch, have.punch, &GameManager::PushPunchButton, &GameManager::ReleasePunchButton);
    toggle(want.makeBox, have.makeBox, &GameManager::PushMakeBoxButton, &GameManager::ReleaseMakeBoxButton);
}

} // namespace

int RunShot(int argc, char** argv) {
    ShotOptions o;
    if (const int code = Parse(argc, argv, o); code != 0) {
        return code;
    }
    InputScript script;
    if (!o.inputFile.empty()) {
        try {
            script = ReadScriptFile(o.inputFile);
        } catch (const UsageError& error) {
            std::fprintf(stderr, "cratebound shot: %s\n", error.what());
            return EXIT_BAD_INPUT;
        }
        if (script.mapPath) {
            std::fprintf(stderr, "cratebound shot: %s: map files are for sim; use --stage\n",
                         o.inputFile.c_str());
            return EXIT_BAD_INPUT;
        }
    }

    engine::Engine::Get().store = nullptr;
    engine::Engine::Reset(false);
    engine::Engine& e = engine::Engine::Get();
    e.platform.screen.width = e.platform.screen.resolutionWidth = o.width;
    e.platform.screen.height = e.platform.screen.resolutionHeight = o.height;
    e.random.Seed(script.seed.value_or(1));
    MemoryStore store;
    LocalAds ads;
    SceneOptions sceneOptions;
    sceneOptions.language = o.lang.empty() ? 0 : o.lang == "ja" ? 2 : 1;
    FrontEnd::SetUp(store, &ads, sceneOptions);
    if (sceneOptions.language == 0) {
        store.SetInt("LANGUAGE", 1); // the boot scene's choice, so a shot never waits on it
    }

    GameManager::stageNo = script.stage.value_or(o.stage);
    GameManager::pause = false;
    e.world.LoadScene(o.scene == "title" ? TitleScene::NAME : GAME_MAIN_SCENE);
    e.world.StartPending();
    engine::Runner runner;
    HeldKeys held;
    for (long f = 0; f < o.frames; ++f) {
        if (o.scene == "game") {
            ApplyKeys(script.KeysAt(f), held);
        }
        const int loads = e.world.SceneLoadCount();
        runner.Step();
        if (e.world.SceneLoadCount() != loads) {
            e.world.StartPending();
            held = HeldKeys{}; // a new attempt's buttons start released
        }
    }

    int code = 0;
    if (o.pause) {
        const char* name = engine::sdl::Controllers::WidgetName(engine::sdl::Controllers::Action::PAUSE);
        if (engine::sdl::PressNamedButton(e.world, name)) {
            engine::sdl::ReleaseNamedButton(e.world, name);
        } else {
            std::fprintf(stderr, "cratebound shot: --pause: no pause button is shown\n");
            code = 1;
        }
    }
    if (code == 0) {
        engine::sdl::Offscreen target(o.width, o.height);
        if (!target.Ok()) {
            std::fprintf(stderr, "cratebound shot: no offscreen renderer: %s\n", target.Error().c_str());
            code = 1;
        } else {
            target.Drawer().debugOutlines = o.debugOutlines;
            target.Drawer().adPanel = [&ads](engine::sdl::AdPanelView& view) {
                return FrontEnd::AdPanel(&ads, view);
            };
            const std::vector<std::uint32_t> pixels = target.Render(e.world);
            if (pixels.empty() || !engine::WritePng(o.out, target.Width(), target.Height(), pixels.data())) {
                std::fprintf(stderr, "cratebound shot: could not write %s\n", o.out.c_str());
                code = 1;
            }
        }
    }
    e.ads = nullptr;
    e.store = nullptr;
    engine::Engine::Reset(false);
    return code;
}
