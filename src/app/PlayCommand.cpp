// `cratebound`: the game in a window. Without a display it says so and exits 1 at once.

#include "app/Commands.h"
#include "content/Pictures.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlApp.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The first scene: the boot scene when it exists, else the play scene.
constexpr const char* BOOT_SCENE = "BootScene";
constexpr const char* PLAY_SCENE = "GameMainScene";

struct PlayOptions {
    engine::sdl::AppOptions app;
    int stage = 0; // 0: not given
    std::string dataDir;
    std::string lang;
    bool debugLog = false;
};

int Usage(const std::string& message) {
    std::fprintf(stderr,
                 "cratebound: %s\n"
                 "usage: cratebound [--stage N] [--fullscreen|--windowed] [--data-dir DIR] [--lang en|ja]\n"
                 "                  [--debug-log] [--debug-outlines]\n"
                 "       cratebound sim|replay|shot|bench ...\n",
                 message.c_str());
    return 2;
}

int Parse(int argc, char** argv, PlayOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--fullscreen") {
            o.app.fullscreen = true;
        } else if (arg == "--windowed") {
            o.app.fullscreen = false;
        } else if (arg == "--debug-log") {
            o.debugLog = true;
        } else if (arg == "--debug-outlines") {
            o.app.debugOutlines = true;
        } else if (arg == "--stage" && hasValue) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || n < 1 || n > 21) {
                return Usage("--stage is a number from 1 to 21");
            }
            o.stage = static_cast<int>(n);
        } else if (arg == "--data-dir" && hasValue) {
            o.dataDir = argv[++i];
        } else if (arg == "--lang" && hasValue) {
            o.lang = argv[++i];
            if (o.lang != "en" && o.lang != "ja") {
                return Usage("--lang is en or ja");
            }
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

    engine::Engine::Reset();
    engine::Engine& e = engine::Engine::Get();
    // Saved data stays in memory until the file store is wired in.
    auto store = std::make_unique<MemoryStore>();
    e.store = store.get();
    if (!o.lang.empty()) {
        store->SetInt("LANGUAGE", o.lang == "ja" ? 2 : 1);
    }

    engine::sdl::SdlApp app;
    std::string error;
    if (!app.Start(o.app, error)) {
        std::fprintf(stderr, "cratebound: %s\n", error.c_str());
        e.store = nullptr;
        return 1;
    }
    content::LoadPictures();
    if (o.stage != 0) {
        GameManager::stageNo = o.stage;
    }
    if (o.stage == 0 && e.world.HasScene(BOOT_SCENE)) {
        e.world.LoadScene(BOOT_SCENE);
    } else if (e.world.HasScene(PLAY_SCENE)) {
        e.world.LoadScene(PLAY_SCENE);
    } else {
        e.platform.ErrorLog("no scene is registered yet; showing an empty world");
    }
    const int code = app.Run();
    e.store = nullptr;
    return code;
}
