// `cratebound shot`: one frame of a scene drawn offscreen to a PNG file, with no display, no
// window and no sound card: a software renderer drawing into a surface.

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/UiActions.h"
#include "app/UsageError.h"
#include "engine/Engine.h"
#include "engine/PngWriter.h"
#include "engine/sdl/Controllers.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/WidgetPress.h"
#include "services/LocalAds.h"
#include "services/MemoryStore.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Draws one frame of a scene to a PNG without a window. RunShot parses the options, reads the
// input script and action file, and builds a HeadlessRun on an in-memory store. It steps that run
// to the wanted frame, applying each frame's actions before its update, may press the pause
// button, and then renders the engine's world into an offscreen target. The store and ad service
// are declared outside the run's block because the run and the drawing callback use them through
// plain pointers. A failure on the way means no picture is written.
struct ShotOptions {
    std::string out;
    std::string scene = "game";
    int stage = 1;
    std::optional<long> frames;
    std::string inputFile;
    std::string actionsFile;
    std::optional<LocalAds::Mode> ads = LocalAds::Mode::OK; // none: no ad service
    int width = 1280;
    int height = 720;
    std::string lang;
    bool debugOutlines = false;
    bool pause = false; // press the pause button after the frames
};

const char* const SHOT_USAGE =
    "usage: cratebound shot --out FILE.png [--scene boot|title|game] [--stage N] [--frames K]\n"
    "                       [--input-file F] [--actions F] [--ads MODE]\n"
    "                       [--size WxH] [--lang en|ja] [--pause] [--debug-outlines]\n"
    "  Runs K frame updates (default 0, or up to the last action) headless, then draws the frame.\n"
    "  --input-file and --actions are read as by cratebound sim (see cratebound sim --help); scene\n"
    "  changes are followed. --ads: ok (the default), fail-load, fail-show, never-load or none, as\n"
    "  for sim. --pause presses the pause button after the frames. Without --lang and\n"
    "  outside the boot scene the language is English, so no scene waits for the choice.\n";

// Prints the whole usage text after the message, and returns 2 so that Parse can hand it on
// directly.
int Usage(const char* message) {
    std::fprintf(stderr,
                 "cratebound shot: %s\n"
                 "%s",
                 message, SHOT_USAGE);
    return 2;
}

// Accepts a decimal number only when strtol consumes the whole text, so "12x" fails at the x. A
// number too large for long is clamped by strtol to LONG_MAX, which the range test then refuses
// given the limits used here. value is left untouched on failure.
bool ParseInt(const std::string& text, long min, long max, long& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0' || v < min || v > max) {
        return false;
    }
    value = v;
    return true;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "16x16x16" fails because "16x16" is
// no number. w and h are set together, after both halves have passed.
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
        // Steps i onto the value and returns it, so it may be called once per option and just
        // where hasValue is known to be true.
        auto value = [&]() { return std::string(argv[++i]); };
        long n = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(SHOT_USAGE, stdout);
            return -1;
        }
        if (arg == "--debug-outlines") {
            o.debugOutlines = true;
        } else if (arg == "--pause") {
            o.pause = true;
        } else if (!hasValue) {
            // Options without a value have to be tested above this branch, or they would be
            // refused as the last argument. Below it a value is known to follow, so value() stays
            // inside argv.
            return Usage(("missing value or unknown option: " + arg).c_str());
        } else if (arg == "--out") {
            o.out = value();
        } else if (arg == "--scene") {
            o.scene = value();
            if (o.scene != "boot" && o.scene != "title" && o.scene != "game") {
                return Usage("--scene is boot, title or game");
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
        } else if (arg == "--actions") {
            o.actionsFile = value();
        } else if (arg == "--ads") {
            const std::string mode = value();
            // "none" is no mode, so ParseMode leaves o.ads empty, which later means no ad service.
            // Any other text that gives an empty result is an error.
            o.ads = LocalAds::ParseMode(mode);
            if (!o.ads && mode != "none") {
                return Usage("--ads is ok, fail-load, fail-show, never-load or none");
            }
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
        // The -1 of --help turns into exit code 0.
        return code < 0 ? 0 : code;
    }
    InputScript script;
    std::vector<UiAction> actions;
    try {
        if (!o.inputFile.empty()) {
            script = ReadScriptFile(o.inputFile);
            if (script.mapPath) {
                // Stops a script with a map header here, because the setup below passes on a stage
                // number and no custom map.
                throw UsageError(o.inputFile + ": map files are for sim; use --stage");
            }
        }
        if (!o.actionsFile.empty()) {
            actions = ReadActionsFile(o.actionsFile);
        }
        // Applies just when --frames is given: an action at frame 10 with --frames 5 would never
        // run. Looking at the last action is enough as long as the actions are in frame order.
        if (o.frames && !actions.empty() && actions.back().frame > *o.frames) {
            throw UsageError(actions.back().where + ": frame " + std::to_string(actions.back().frame) +
                             " is after the last frame run (" + std::to_string(*o.frames) + ")");
        }
    } catch (const UsageError& error) {
        std::fprintf(stderr, "cratebound shot: %s\n", error.what());
        return EXIT_BAD_INPUT;
    }
    // Without --frames the run ends at the last action, so that its effect is in the picture. The
    // script's length does not count: an input file alone draws frame 0.
    const long frames = o.frames.value_or(actions.empty() ? 0 : static_cast<long>(actions.back().frame));

    MemoryStore store;
    std::unique_ptr<LocalAds> ads;
    if (o.ads) {
        ads = std::make_unique<LocalAds>(*o.ads);
    }
    HeadlessSetup setup;
    setup.scene = o.scene == "boot"    ? StartScene::BOOT
                  : o.scene == "title" ? StartScene::TITLE
                                       : StartScene::GAME;
    setup.stageNo = script.stage.value_or(o.stage);
    setup.seed = script.seed.value_or(1);
    setup.store = &store;
    setup.ads = ads.get();
    // The language code is 0 for not given, 1 for English and 2 for Japanese.
    setup.options.language = o.lang.empty() ? 0 : o.lang == "ja" ? 2 : 1;
    setup.screenWidth = o.width;
    setup.screenHeight = o.height;
    if (setup.options.language == 0 && setup.scene != StartScene::BOOT) {
        // Has to be stored before the HeadlessRun below is built, because its constructor starts
        // the scene.
        store.SetInt("LANGUAGE", 1); // the boot scene's choice, so a shot never waits on it
    }

    int code = 0;
    {
        HeadlessRun run(setup);
        engine::World& world = engine::Engine::Get().world;
        std::size_t next = 0;
        try {
            for (long f = 1; f <= frames; ++f) {
                // The actions of frame f come before the update that makes frame f. The == test
                // needs them sorted and starting from 1; one with a smaller frame number would
                // hold up those behind it.
                for (; next < actions.size() && actions[next].frame == f; ++next) {
                    run.Apply(actions[next]);
                }
                // Script keys count from 0, so frame 1 takes KeysAt(0).
                run.StepFrame(script.KeysAt(f - 1));
            }
        } catch (const UsageError& error) {
            std::fprintf(stderr, "cratebound shot: %s\n", error.what());
            return EXIT_BAD_INPUT;
        }
        if (o.pause) {
            const char* name = engine::sdl::Controllers::WidgetName(engine::sdl::Controllers::Action::PAUSE);
            if (engine::sdl::PressNamedButton(world, name)) {
                // No frame update follows the release, so the picture shows what the press and
                // release changed on their own.
                engine::sdl::ReleaseNamedButton(world, name);
            } else {
                std::fprintf(stderr, "cratebound shot: --pause: no pause button is shown\n");
                // A code other than 0 skips the drawing below, so a missing button leaves no
                // misleading picture.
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
                // The lambda copies this plain pointer, which is null with --ads none; the ad
                // service itself stays owned by ads.
                engine::AdService* shown = ads.get();
                target.Drawer().adPanel = [shown](engine::sdl::AdPanelView& view) {
                    return FrontEnd::AdPanel(shown, view);
                };
                const std::vector<std::uint32_t> pixels = target.Render(world);
                // An empty result counts as a failed rendering; it is tested first so that
                // WritePng is not called without pixels.
                if (pixels.empty() ||
                    !engine::WritePng(o.out, target.Width(), target.Height(), pixels.data())) {
                    std::fprintf(stderr, "cratebound shot: could not write %s\n", o.out.c_str());
                    code = 1;
                }
            }
        }
    }
    return code;
}
