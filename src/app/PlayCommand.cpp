// `cratebound`: the game in a window. Without a display it says so and exits 1 at once.

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "boot/AnalyticsLogManager.h"
#include "boot/BootScene.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlApp.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "services/DesktopServices.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

struct PlayOptions {
    engine::sdl::AppOptions app;
    SceneOptions scene;
    int stage = 0; // 0: start at the boot scene
    std::optional<std::string> dataDir;
    LocalAds::Mode ads = LocalAds::Mode::OK;
};

int Usage(const std::string& message) {
    std::fprintf(
        stderr,
        "cratebound: %s\n"
        "usage: cratebound [--stage N] [--fullscreen|--windowed] [--data-dir DIR] [--lang en|ja]\n"
        "                  [--debug-log] [--ads ok|fail-load|fail-show|never-load] [--debug-outlines]\n"
        "       cratebound sim|replay|shot|bench ...\n",
        message.c_str());
    return 2;
}

int Parse(int argc, char** argv, PlayOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string error;
        switch (GameSetup::ParseSceneOption(argc, argv, i, o.scene, error)) {
        case GameSetup::OptionResult::TAKEN:
            continue;
        case GameSetup::OptionResult::BAD_VALUE:
            return Usage(error);
        case GameSetup::OptionResult::NOT_SCENE_OPTION:
            break;
        }
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--fullscreen") {
            o.app.fullscreen = true;
        } else if (arg == "--windowed") {
            o.app.fullscreen = false;
        } else if (arg == "--debug-outlines") {
            o.app.debugOutlines = true;
        } else if (arg == "--stage" && hasValue) {
            const std::string value = argv[++i];
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || n < 1 || n > 21) {
                return Usage("--stage takes a number from 1 to 21, not '" + value + "'");
            }
            o.stage = static_cast<int>(n);
        } else if (arg == "--data-dir" && hasValue) {
            o.dataDir = argv[++i];
        } else if (arg == "--ads" && hasValue) {
            const std::string value = argv[++i];
            const auto mode = LocalAds::ParseMode(value);
            if (!mode) {
                return Usage("--ads takes ok, fail-load, fail-show or never-load, not '" + value + "'");
            }
            o.ads = *mode;
        } else {
            return Usage("unknown option or missing value: " + arg);
        }
    }
    return 0;
}

} // namespace

int RunPlay(int argc, char** argv) {
    PlayOptions o;
    if (const int code = Parse(argc, argv, o); code != 0) {
        return code;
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
    std::optional<DesktopServices> services = DesktopServices::Open(o.dataDir, o.ads, error);
    if (!services) {
        std::fprintf(stderr, "cratebound: %s\n", error.c_str());
        return 1;
    }
    LocalAds& ads = *services->ads;
    AnalyticsLogManager::service = services->analytics.get();
    FrontEnd::SetUp(*services->store, &ads, o.scene);
    app.Drawer()->adPanel = [&ads](engine::sdl::AdPanelView& view) { return FrontEnd::AdPanel(&ads, view); };
    app.overlayShown = [&ads] { return ads.Overlay() != nullptr; };
    app.closeOverlay = [&ads] { ads.CloseOverlay(); };

    auto& world = engine::Engine::Get().world;
    if (o.stage != 0) {
        GameManager::stageNo = o.stage;
        world.LoadScene(GAME_MAIN_SCENE);
    } else {
        world.LoadScene(BootScene::NAME);
    }
    const int code = app.Run();
    services->Uninstall();
    AnalyticsLogManager::service = nullptr;
    engine::Engine::Reset(false);
    return code;
}
