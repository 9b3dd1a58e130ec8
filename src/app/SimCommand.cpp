// cratebound sim: runs a stage or a map file with an input script, or the whole game from the boot
// scene or the title with an action file, and prints the state of the frames asked for, as JSON
// lines (the default) or as text pictures.

#include "app/AsciiView.h"
#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/MapFile.h"
#include "app/RandomInput.h"
#include "app/StateJson.h"
#include "app/UiActions.h"
#include "app/UsageError.h"
#include "boot/AnalyticsLogManager.h"
#include "scene/GameManager.h"
#include "services/DesktopServices.h"
#include "services/LocalAds.h"
#include "services/MemoryStore.h"
#include "world/InvariantChecker.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs the game headless and prints the state of chosen frames as JSON lines or text pictures.
// RunSimChecked merges flags, script headers and defaults, picks a store and an ad service, and
// builds a HeadlessRun from them. Then, for each frame, it applies the actions, steps the run with
// the script's or random keys, checks the invariants if asked, and prints. Bad input is thrown as
// UsageError and turned into an exit code by RunSim, while a failed check has a code of its own,
// so callers can tell the two apart.
constexpr int EXIT_CHECK_FAILED = 3;
// Random input has no end of its own, so this stands in for a script's length when --frames is not
// given.
constexpr long long RANDOM_INPUT_DEFAULT_FRAMES = 3600;

const char* const SIM_USAGE =
    "usage: cratebound sim [--stage N] [--map FILE] [--input-file FILE | --input TEXT | --random-input]\n"
    "                      [--actions FILE] [--scene boot|title|game] [--ads MODE]\n"
    "                      [--lang en|ja] [--debug-log] [--frames K] [--seed S] [--every N]\n"
    "                      [--json | --ascii] [--check] [--until-clear] [--data-dir DIR]\n"
    "  An input script is a list of entries COUNT KEYS: hold KEYS (- or letters of L R J P B) for\n"
    "  COUNT frames; --input separates entries with ';'. A script file may start with the headers\n"
    "  'stage N', 'map PATH' and 'seed S'; flags win over headers. Frame 0 is the first scene as\n"
    "  built and started; frame F is the state after F frame updates.\n"
    "  --random-input holds random keys for random stretches of 1 to 60 frames, seeded by --seed\n"
    "  (default run: 3600 frames). --check stops with exit 3 when an invariant fails.\n"
    "  --actions FILE: what a user does, one action a line ('#' starts a comment):\n"
    "      FRAME tap NAME        press and release the widget NAME (shown and clickable, else exit 2)\n"
    "      FRAME press NAME      press it and hold it\n"
    "      FRAME release NAME    let go of it\n"
    "      FRAME key KEY down|up KEY: left right space z x r escape (escape closes the open panel or\n"
    "                            presses pause, as in the window)\n"
    "    FRAME is 1 or more: the actions of frame F run, in file order, after the state of frame F-1\n"
    "    is printed and before the update that makes frame F (the script's keys of frame F are\n"
    "    pressed after them); frame F's state is the first to show them. The run lasts until the\n"
    "    last action's frame or the script's end, whichever is later.\n"
    "  --scene: where the run starts: the boot scene (the language choice on a fresh store), the\n"
    "    title, or the play scene on the stage (the default). Scene changes are followed.\n"
    "  --ads: how the local ad service behaves, as in the window: ok (the default: ads load after\n"
    "    45 frames), fail-load, fail-show, never-load; none runs the game without an ad service.\n"
    "  --lang en|ja stores the language choice first; --debug-log turns on the debug log.\n"
    "  Each JSON line has \"frame\", \"scene\", \"panels\" (the shown canvases, as \"canvasPause\"),\n"
    "  \"ad\" (the ad panel covering the window, or null) and \"audio\" (the music track, whether it\n"
    "  plays, and the music and sound mutes); in the play scene also the stage, the\n"
    "  player, the objects, flags, counts, \"makeBoxNum\" and \"retryCount\". Outside the play scene\n"
    "  the stage fields are absent.\n"
    "  --data-dir keeps the saved data (save.db) and the analytics (analytics.jsonl) in DIR; without\n"
    "  it the run keeps its saved data in memory and sends no analytics.\n";

// The optional fields keep "not given" apart from any real value, which is what lets a script
// header or a default fill the gap later.
struct SimOptions {
    std::optional<int> stage;
    std::optional<std::string> mapPath;
    std::optional<std::string> inputFile;
    std::optional<std::string> inputText;
    bool randomInput = false;
    std::optional<long long> frames;
    std::optional<std::uint64_t> seed;
    long long every = 1;
    bool ascii = false;
    bool formatGiven = false;
    bool check = false;
    bool untilClear = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> actionsFile;
    StartScene scene = StartScene::GAME;
    std::optional<LocalAds::Mode> ads = LocalAds::Mode::OK; // none: no ad service
    SceneOptions sceneOptions;
};

// Moves i onto the value, so the parsing loop goes on behind it. The flag's name is copied first,
// for the message when nothing follows.
std::string NeedValue(int argc, char** argv, int& i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) {
        throw UsageError(flag + ": needs a value");
    }
    return argv[++i];
}

// The limits are inclusive and appear in the message, so the text cannot drift from the check.
long long NumberFlag(const std::string& flag, const std::string& text, long long min, long long max) {
    long long v = 0;
    if (!ParseInteger(text, min, max, v)) {
        throw UsageError(flag + ": expected a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", found \"" + text + "\"");
    }
    return v;
}

SimOptions ParseSimOptions(int argc, char** argv) {
    SimOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string error;
        // Scene options such as --lang are taken here, as no branch below knows them. The continue
        // belongs to the for loop, while the break leaves just the switch.
        switch (GameSetup::ParseSceneOption(argc, argv, i, o.sceneOptions, error)) {
        case GameSetup::OptionResult::TAKEN:
            continue;
        case GameSetup::OptionResult::BAD_VALUE:
            throw UsageError(error);
        case GameSetup::OptionResult::NOT_SCENE_OPTION:
            break;
        }
        const std::string a = argv[i];
        if (a == "--stage") {
            o.stage = static_cast<int>(NumberFlag(a, NeedValue(argc, argv, i), 0, 21));
        } else if (a == "--map") {
            o.mapPath = NeedValue(argc, argv, i);
        } else if (a == "--input-file") {
            o.inputFile = NeedValue(argc, argv, i);
        } else if (a == "--input") {
            o.inputText = NeedValue(argc, argv, i);
        } else if (a == "--random-input") {
            o.randomInput = true;
        } else if (a == "--frames") {
            o.frames = NumberFlag(a, NeedValue(argc, argv, i), 0, 100000000);
        } else if (a == "--seed") {
            o.seed = static_cast<std::uint64_t>(NumberFlag(a, NeedValue(argc, argv, i), 0, 4294967295LL));
        } else if (a == "--every") {
            o.every = NumberFlag(a, NeedValue(argc, argv, i), 1, 100000000);
        } else if (a == "--json" || a == "--ascii") {
            // Repeating one format is accepted; naming both is not. After --json, ascii is false,
            // so a following --ascii gives false != true and throws.
            if (o.formatGiven && o.ascii != (a == "--ascii")) {
                throw UsageError(a + ": choose one of --json and --ascii");
            }
            o.formatGiven = true;
            o.ascii = a == "--ascii";
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--until-clear") {
            o.untilClear = true;
        } else if (a == "--data-dir") {
            o.dataDir = NeedValue(argc, argv, i);
        } else if (a == "--actions") {
            o.actionsFile = NeedValue(argc, argv, i);
        } else if (a == "--scene") {
            const std::string value = NeedValue(argc, argv, i);
            if (value == "boot") {
                o.scene = StartScene::BOOT;
            } else if (value == "title") {
                o.scene = StartScene::TITLE;
            } else if (value == "game") {
                o.scene = StartScene::GAME;
            } else {
                throw UsageError("--scene: expected boot, title or game, found \"" + value + "\"");
            }
        } else if (a == "--ads") {
            const std::string value = NeedValue(argc, argv, i);
            // "none" yields an empty mode, which later means no ad service; any other text without
            // a mode is an error.
            o.ads = LocalAds::ParseMode(value);
            if (!o.ads && value != "none") {
                throw UsageError("--ads: expected ok, fail-load, fail-show, never-load or none, found \"" +
                                 value + "\"");
            }
        } else {
            throw UsageError(a + ": unknown flag (see cratebound sim --help)");
        }
    }
    // Counts the sources of keys, as a run can follow just one. Having none is allowed and leaves
    // an empty script, so frames then come from --frames or the actions.
    const int scripts = (o.inputFile ? 1 : 0) + (o.inputText ? 1 : 0) + (o.randomInput ? 1 : 0);
    if (scripts > 1) {
        throw UsageError(std::string(o.randomInput ? "--random-input" : "--input") +
                         ": give only one of --input-file, --input and --random-input");
    }
    return o;
}

int RunSimChecked(int argc, char** argv) {
    // Looked for before parsing, so --help is answered even beside flags that would be refused.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(SIM_USAGE, stdout);
            return 0;
        }
    }
    const SimOptions o = ParseSimOptions(argc, argv);
    InputScript script;
    if (o.inputFile) {
        script = ReadScriptFile(*o.inputFile);
    } else if (o.inputText) {
        script = ParseScriptText(*o.inputText);
    }
    // The flag wins over the script's header, and the header over the default of 1. The map path
    // and the seed below follow the same order.
    const int stageNo = o.stage.value_or(script.stage.value_or(1));
    const std::optional<std::string> mapPath = o.mapPath ? o.mapPath : script.mapPath;
    std::optional<StageLayout> map;
    if (mapPath) {
        map = ReadMapFile(*mapPath);
    }
    // One seed serves both the game and the random keys, so a single number repeats the whole run.
    const std::uint64_t seed = o.seed.value_or(script.seed.value_or(1));
    std::vector<UiAction> actions;
    if (o.actionsFile) {
        actions = ReadActionsFile(*o.actionsFile);
    }
    const long long scriptFrames = o.randomInput ? RANDOM_INPUT_DEFAULT_FRAMES : script.FrameCount();
    // A script of 100 frames with a last action at 150 runs 150 frames; with a last action at 50
    // it runs 100. --frames replaces either result, even when it cuts the script short.
    const long long frames =
        o.frames.value_or(actions.empty() ? scriptFrames : std::max(scriptFrames, actions.back().frame));
    for (const UiAction& a : actions) {
        // An action beyond the end would silently never happen, so it is refused before anything
        // runs.
        if (a.frame > frames) {
            throw UsageError(a.where + ": frame " + std::to_string(a.frame) +
                             " is after the last frame run (" + std::to_string(frames) + ")");
        }
    }

    // The in-memory store unless asked otherwise: a headless run leaves no saved data behind.
    MemoryStore memoryStore;
    // Locals are destroyed in reverse order. The stores and ad services are declared ahead of the
    // flush guard and the run because both of those use them through plain pointers.
    std::optional<DesktopServices> services;
    engine::KeyValueStore* store = &memoryStore;
    std::unique_ptr<LocalAds> localAds;
    if (o.dataDir) {
        std::string error;
        // Open wants an ad mode in any case, so --ads none passes OK here; the ad service it makes
        // is then not handed to the run, as ads stays null below.
        services = DesktopServices::Open(o.dataDir, o.ads.value_or(LocalAds::Mode::OK), error);
        if (!services) {
            throw UsageError("--data-dir: " + error);
        }
        store = services->store.get();
        AnalyticsLogManager::service = services->analytics.get();
    }
    engine::AdService* ads = nullptr;
    if (o.ads) {
        if (services) {
            // With --data-dir the ad service belongs to services; otherwise localAds owns one. ads
            // is a plain view of whichever exists.
            ads = services->ads.get();
        } else {
            localAds = std::make_unique<LocalAds>(*o.ads);
            ads = localAds.get();
        }
    }
    // Whatever the run wrote is made durable on every way out, and the services leave the game.
    struct FlushOnExit {
        // The guard is built before the run, so its destructor comes after the run's and also
        // flushes what the run writes while ending. The store it points to is still alive then.
        engine::KeyValueStore* store;
        ~FlushOnExit() {
            store->Flush();
            AnalyticsLogManager::service = nullptr;
        }
    } flushOnExit{store};
    RandomInput random(seed);
    HeadlessSetup setup;
    setup.scene = o.scene;
    setup.stageNo = stageNo;
    // Points into map, which must therefore stay in place for as long as the run lasts.
    setup.customMap = map ? &*map : nullptr;
    setup.seed = seed;
    setup.store = store;
    setup.ads = ads;
    setup.options = o.sceneOptions;
    HeadlessRun run(setup);

    if (o.ascii) {
        std::fputs(AsciiLegend().c_str(), stdout);
    }
    auto print = [&](const GameManager* gm, long long f) {
        // Asked of the run at each print, since scene, panels and overlay can change from frame to
        // frame.
        UiState ui{run.SceneName(), run.ShownPanels(), ads != nullptr ? ads->Overlay() : nullptr};
        if (!o.ascii) {
            std::printf("%s\n", StateJson(gm, f, ui).c_str());
            return;
        }
        std::string panels;
        for (const auto& p : ui.panels) {
            // Joins the names with commas and puts none before the first: two panels A and B give
            // "A,B".
            panels += (panels.empty() ? "" : ",") + p;
        }
        // Outside the play scene there is no manager and so no stage to draw; just the scene and
        // its panels are printed.
        if (gm == nullptr) {
            std::printf("frame %lld  scene %s  panels %s\n", f, ui.scene.c_str(), panels.c_str());
        } else {
            std::printf("frame %lld  stage %d  attempt %d  panels %s\n%s", f, GameManager::stageNo,
                        run.Attempt(), panels.c_str(), AsciiPicture(*gm).c_str());
        }
    };
    auto check = [&](const GameManager* gm, long long f) {
        // Counts as passed when checking is off or no play scene exists, so callers need no test
        // of their own.
        if (!o.check || gm == nullptr) {
            return true;
        }
        const std::optional<std::string> problem = InvariantChecker::Check(*gm);
        if (!problem) {
            return true;
        }
        // Frames printed so far go out before the message on stderr, which keeps the two in order
        // on a shared terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "frame %lld: %s\n", f, problem->c_str());
        return false;
    };

    // The check comes before the print, here and in the loop, so a state that breaks an invariant
    // is reported but not printed as a frame.
    if (!check(run.Gm(), 0)) {
        return EXIT_CHECK_FAILED;
    }
    print(run.Gm(), 0); // frame 0 is always one of the frames asked for
    std::size_t next = 0;
    for (long long f = 1; f <= frames; ++f) {
        // Actions go in before the update that makes frame f. The == test needs them in frame
        // order from 1 on, or next would stop at one that no longer matches.
        for (; next < actions.size() && actions[next].frame == f; ++next) {
            run.Apply(actions[next]);
        }
        // Next() counts down the current stretch of keys, so it has to be called exactly once per
        // frame for a seed to repeat. A script is read by index instead: frame 1 takes KeysAt(0).
        run.StepFrame(o.randomInput ? random.Next() : script.KeysAt(f - 1));
        // Not kept across steps, since an update can change the scene and with it the manager.
        const GameManager* gm = run.Gm();
        if (!check(gm, f)) {
            return EXIT_CHECK_FAILED;
        }
        const bool cleared = o.untilClear && gm != nullptr && gm->playerManager != nullptr &&
                             gm->playerManager->state == STATE::PLAYER_CLEAR;
        // With --every 10 and 25 frames this prints 10, 20 and 25, after the frame 0 printed
        // above. The last frame and the clearing one are printed whatever the interval.
        if (f % o.every == 0 || f == frames || cleared) {
            print(gm, f);
        }
        if (cleared) {
            break;
        }
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int RunSim(int argc, char** argv) {
    try {
        // When an error is thrown in there, its locals are gone before the catch below runs, so a
        // store already in use has been flushed by then.
        return RunSimChecked(argc, argv);
    } catch (const UsageError& e) {
        // Pushes out the frames printed before the error, so the message follows them.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return EXIT_BAD_INPUT;
    }
}
