// `cratebound shot`: one frame of a scene drawn offscreen to a PNG file, with no display, no
// window and no sound card: a software renderer drawing into a surface.

#include "app/Commands.h"
#include "content/Pictures.h"
#include "engine/Engine.h"
#include "engine/PngWriter.h"
#include "engine/Runner.h"
#include "engine/sdl/Offscreen.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"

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
};

int Usage(const char* message) {
    std::fprintf(stderr,
                 "cratebound shot: %s\n"
                 "usage: cratebound shot --out FILE.png [--scene title|game] [--stage N] [--frames K]\n"
                 "                       [--input-file F] [--size WxH] [--lang en|ja] [--debug-outlines]\n",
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

} // namespace

int RunShot(int argc, char** argv) {
    ShotOptions o;
    if (const int code = Parse(argc, argv, o); code != 0) {
        return code;
    }
    if (!o.inputFile.empty()) {
        std::fprintf(stderr, "cratebound shot: --input-file is not supported yet\n");
        return 2;
    }

    engine::Engine::Reset();
    MemoryStore store;
    engine::Engine& e = engine::Engine::Get();
    e.store = &store;
    if (!o.lang.empty()) {
        store.SetInt("LANGUAGE", o.lang == "ja" ? 2 : 1);
    }
    e.platform.screen.width = e.platform.screen.resolutionWidth = o.width;
    e.platform.screen.height = e.platform.screen.resolutionHeight = o.height;
    content::LoadPictures();
    GameManager::stageNo = o.stage;

    const std::string sceneName = o.scene == "title" ? "TitleScene" : "GameMainScene";
    if (e.world.HasScene(sceneName)) {
        e.world.LoadScene(sceneName);
    } else {
        std::fprintf(stderr, "cratebound shot: scene %s is not built yet; drawing what the world holds\n",
                     sceneName.c_str());
    }
    engine::Runner runner;
    for (long f = 0; f < o.frames; ++f) {
        runner.Step();
    }

    engine::sdl::Offscreen target(o.width, o.height);
    if (!target.Ok()) {
        std::fprintf(stderr, "cratebound shot: no offscreen renderer: %s\n", target.Error().c_str());
        return 1;
    }
    target.Drawer().debugOutlines = o.debugOutlines;
    const std::vector<std::uint32_t> pixels = target.Render(e.world);
    if (pixels.empty() || !engine::WritePng(o.out, target.Width(), target.Height(), pixels.data())) {
        std::fprintf(stderr, "cratebound shot: could not write %s\n", o.out.c_str());
        return 1;
    }
    e.store = nullptr;
    return 0;
}
