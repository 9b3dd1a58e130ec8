// `cratebound`: the game in a window. Without a display it says so and exits 1 at once.

#include "BuildSettings.h"
#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/InputScript.h"
#include "app/UiActions.h"
#include "app/UiDriver.h"
#include "app/UsageError.h"
#include "boot/AnalyticsLogManager.h"
#include "boot/BootScene.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlApp.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "services/DesktopServices.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Plays the game in a window. RunPlay turns the command line into a PlayOptions through Parse,
// opens the window, then the saved data and services, loads the first scene and hands control to
// the app's loop. An action file is read while parsing, and a hook run before frame updates feeds
// its actions to a UiDriver. The analytics pointer and that hook refer to objects local to
// RunPlay, so both are cleared before it returns from a finished run. Exit codes tell usage errors
// (2) from a missing window or store (1).
struct PlayOptions {
    engine::sdl::AppOptions app;
    SceneOptions scene;
    int stage = 0; // 0: start at the boot scene
    std::optional<std::string> dataDir;
    LocalAds::Mode ads = LocalAds::Mode::OK;
    std::vector<UiAction> actions;
};

// The stage range and the ad modes named here are checked separately in Parse, so a change to
// either has to be made in both places.
const char* const PLAY_USAGE =
    "usage: cratebound [play] [--stage N] [--lang en|ja] [--data-dir DIR] [--fullscreen|--windowed]\n"
    "                  [--ads ok|fail-load|fail-show|never-load] [--debug-log] [--debug-outlines]\n"
    "                  [--actions FILE]\n"
    "       cratebound sim ...            run the game headless from an input script or actions,\n"
    "                                     print its state as JSON lines or text pictures\n"
    "       cratebound replay FILE...     check that recorded solutions clear their stages\n"
    "       cratebound shot --out F.png   draw a frame of a scene offscreen to a PNG\n"
    "       cratebound bench ...          time the scene load and the frame update per stage\n"
    "       cratebound hints ...          render the hint pictures the solutions ask for\n"
    "       cratebound --help | --version\n"
    "Plays the game in a window, starting at the boot scene (the language choice on a first run).\n"
    "  --stage N        start on stage N (1 to 21) directly, for development\n"
    "  --lang en|ja     use English or Japanese texts (stored as the language choice)\n"
    "  --data-dir DIR   keep the saved data (save.db) and the analytics log (analytics.jsonl) in\n"
    "                   DIR; default $XDG_DATA_HOME/cratebound, else ~/.local/share/cratebound\n"
    "  --fullscreen     start fullscreen (F11 or Alt+Enter toggles); --windowed is the default\n"
    "  --ads MODE       how the local ad service behaves: ok (default), fail-load, fail-show,\n"
    "                   never-load\n"
    "  --debug-log      turn on the on-screen debug log\n"
    "  --debug-outlines draw the outlines of widgets and sprites\n"
    "  --actions FILE   carry out the taps and keys of an action file (as cratebound sim takes\n"
    "                   them) at their frames, for demonstrations and screenshots\n"
    "The tools take --help for their own options.\n";

// Returns the exit code as well as printing, so Parse can report and leave in one statement. The 2
// is positive, which keeps it apart from the -1 of an answered --help.
int Usage(const std::string& message) {
    std::fprintf(stderr, "cratebound: %s\n(cratebound --help lists the options)\n", message.c_str());
    return 2;
}

// 0 to go on, -1 when --help or --version has been answered, else the exit code.
int Parse(int argc, char** argv, PlayOptions& o) {
    // A pass of its own, so --help and --version win over errors elsewhere on the line: "--stage
    // 99 --help" prints the help and does not complain about 99.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(PLAY_USAGE, stdout);
            return -1;
        }
        if (arg == "--version") {
            std::printf("cratebound %s\n", CB_VERSION);
            return -1;
        }
    }
    for (int i = 1; i < argc; ++i) {
        std::string error;
        // The shared scene options come first; --lang has no branch below. The continue goes on
        // with the outer loop, while the break leaves just the switch and lets the argument be
        // tried as one of this command's own.
        switch (GameSetup::ParseSceneOption(argc, argv, i, o.scene, error)) {
        case GameSetup::OptionResult::TAKEN:
            continue;
        case GameSetup::OptionResult::BAD_VALUE:
            return Usage(error);
        case GameSetup::OptionResult::NOT_SCENE_OPTION:
            break;
        }
        const std::string arg = argv[i];
        const bool takesValue =
            arg == "--stage" || arg == "--data-dir" || arg == "--ads" || arg == "--actions";
        // Checked once here so that each argv[++i] below stays in range. With argc 2 and --stage
        // at index 1, 1 + 1 >= 2 stops it.
        if (takesValue && i + 1 >= argc) {
            return Usage(arg + " needs a value");
        }
        if (arg == "--fullscreen") {
            o.app.fullscreen = true;
        } else if (arg == "--windowed") {
            o.app.fullscreen = false;
        } else if (arg == "--debug-outlines") {
            o.app.debugOutlines = true;
        } else if (arg == "--stage") {
            const std::string value = argv[++i];
            long long n = 0;
            if (!ParseInteger(value, 1, 21, n)) {
                return Usage("--stage takes a number from 1 to 21, not '" + value + "'");
            }
            o.stage = static_cast<int>(n);
        } else if (arg == "--data-dir") {
            o.dataDir = argv[++i];
            if (o.dataDir->empty()) {
                return Usage("--data-dir needs a folder");
            }
        } else if (arg == "--actions") {
            // Read before any window opens: a bad file is the same error with or without a display.
            try {
                o.actions = ReadActionsFile(argv[++i]);
            } catch (const UsageError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                return EXIT_BAD_INPUT;
            }
        } else if (arg == "--ads") {
            const std::string value = argv[++i];
            const auto mode = LocalAds::ParseMode(value);
            if (!mode) {
                return Usage("--ads takes ok, fail-load, fail-show or never-load, not '" + value + "'");
            }
            o.ads = *mode;
        } else {
            return Usage("unknown option: " + arg);
        }
    }
    return 0;
}

} // namespace

int RunPlay(int argc, char** argv) {
    PlayOptions o;
    if (const int code = Parse(argc, argv, o); code != 0) {
        // The -1 of an answered --help or --version becomes a successful exit; other codes pass
        // through.
        return code < 0 ? 0 : code;
    }
    engine::Engine::Get().store = nullptr;
    engine::Engine::Reset(false);
    // Window first: without a display nothing else is worth starting (nor any file made).
    engine::sdl::SdlApp app;
    std::string error;
    if (!app.Start(o.app, error)) {
        std::fprintf(stderr, "cratebound: %s\n", error.c_str());
        return 1;
    }
    // Opened after the window, so a failed window start returns with no services to take down.
    std::optional<DesktopServices> services = DesktopServices::Open(o.dataDir, o.ads, error);
    if (!services) {
        std::fprintf(stderr, "cratebound: %s\n", error.c_str());
        return 1;
    }
    LocalAds& ads = *services->ads;
    // A static pointer that does not own its target: it has to be cleared before services goes out
    // of scope.
    AnalyticsLogManager::service = services->analytics.get();
    FrontEnd::SetUp(*services->store, &ads, o.scene);
    app.Drawer()->adPanel = [&ads](engine::sdl::AdPanelView& view) { return FrontEnd::AdPanel(&ads, view); };
    app.overlayShown = [&ads] { return ads.Overlay() != nullptr; };
    app.closeOverlay = [&ads] { ads.CloseOverlay(); };

    auto& world = engine::Engine::Get().world;
    if (o.stage != 0) {
        // The stage number reaches the play scene through this static, so it is set before the
        // scene is loaded.
        GameManager::stageNo = o.stage;
        world.LoadScene(GAME_MAIN_SCENE);
    } else {
        world.LoadScene(BootScene::NAME);
    }
    UiDriver driver(&ads);
    std::size_t nextAction = 0;
    int actionError = 0;
    app.StepRunner().beforeStep = [&](long long frame) {
        // Applies the actions due by this frame in file order. Because the test is <= and not ==,
        // an action whose frame number was passed over is still carried out at the next step.
        for (; nextAction < o.actions.size() && o.actions[nextAction].frame <= frame; ++nextAction) {
            try {
                driver.Apply(o.actions[nextAction]);
            } catch (const UsageError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                // The error is kept in a local and the loop asked to quit, so the exception does
                // not travel through app.Run(). Moving nextAction to the end keeps later actions
                // from running in steps that still come before the quit.
                actionError = EXIT_BAD_INPUT;
                app.RequestQuit();
                nextAction = o.actions.size();
                return;
            }
        }
    };
    const int code = app.Run();
    // The hook captures driver, nextAction and actionError by reference. They are declared after
    // app and so are destroyed before it; the hook must not outlive them.
    app.StepRunner().beforeStep = nullptr;
    services->Uninstall();
    AnalyticsLogManager::service = nullptr;
    engine::Engine::Reset(false);
    // A failed action decides the exit code even when the app itself ended normally.
    return actionError != 0 ? actionError : code;
}
