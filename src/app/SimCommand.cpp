// cratebound sim: runs a stage or a map file with an input script and prints the state of the
// frames asked for, as JSON lines (the default) or as text pictures.

#include "app/AsciiView.h"
#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/MapFile.h"
#include "app/RandomInput.h"
#include "app/StateJson.h"
#include "app/UsageError.h"
#include "scene/GameManager.h"
#include "services/DataDirectory.h"
#include "services/MemoryStore.h"
#include "services/SqliteStore.h"
#include "world/InvariantChecker.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int EXIT_CHECK_FAILED = 3;
constexpr long long RANDOM_INPUT_DEFAULT_FRAMES = 3600;

const char* const SIM_USAGE =
    "usage: cratebound sim [--stage N] [--map FILE] [--input-file FILE | --input TEXT | --random-input]\n"
    "                      [--frames K] [--seed S] [--every N] [--json | --ascii] [--check]\n"
    "                      [--until-clear] [--data-dir DIR]\n"
    "  An input script is a list of entries COUNT KEYS: hold KEYS (- or letters of L R J P B) for\n"
    "  COUNT frames; --input separates entries with ';'. A script file may start with the headers\n"
    "  'stage N', 'map PATH' and 'seed S'; flags win over headers. Frame 0 is the stage as built.\n"
    "  --random-input holds random keys for random stretches of 1 to 60 frames, seeded by --seed\n"
    "  (default run: 3600 frames). --check stops with exit 3 when an invariant fails.\n";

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
};

std::string NeedValue(int argc, char** argv, int& i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) {
        throw UsageError(flag + ": needs a value");
    }
    return argv[++i];
}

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
        } else {
            throw UsageError(a + ": unknown flag (see cratebound sim --help)");
        }
    }
    const int scripts = (o.inputFile ? 1 : 0) + (o.inputText ? 1 : 0) + (o.randomInput ? 1 : 0);
    if (scripts > 1) {
        throw UsageError(std::string(o.randomInput ? "--random-input" : "--input") +
                         ": give only one of --input-file, --input and --random-input");
    }
    return o;
}

int RunSimChecked(int argc, char** argv) {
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
    const int stageNo = o.stage.value_or(script.stage.value_or(1));
    const std::optional<std::string> mapPath = o.mapPath ? o.mapPath : script.mapPath;
    std::optional<StageLayout> map;
    if (mapPath) {
        map = ReadMapFile(*mapPath);
    }
    const std::uint64_t seed = o.seed.value_or(script.seed.value_or(1));
    const long long frames =
        o.frames.value_or(o.randomInput ? RANDOM_INPUT_DEFAULT_FRAMES : script.FrameCount());

    // The in-memory store unless asked otherwise: a headless run leaves no saved data behind.
    MemoryStore memoryStore;
    std::unique_ptr<SqliteStore> sqliteStore;
    engine::KeyValueStore* store = &memoryStore;
    if (o.dataDir) {
        const DataDirectoryResult dir = ResolveDataDirectory(o.dataDir);
        if (dir.path.empty()) {
            throw UsageError("--data-dir: " + dir.error);
        }
        sqliteStore = std::make_unique<SqliteStore>(dir.path);
        store = sqliteStore.get();
    }
    // Whatever the run wrote is made durable on every way out.
    struct FlushOnExit {
        engine::KeyValueStore* store;
        ~FlushOnExit() { store->Flush(); }
    } flushOnExit{store};
    RandomInput random(seed);
    HeadlessRun run(stageNo, map ? &*map : nullptr, seed, store);

    if (o.ascii) {
        std::fputs(AsciiLegend().c_str(), stdout);
    }
    auto print = [&](const GameManager& gm, long long f) {
        if (o.ascii) {
            std::printf("frame %lld  stage %d  attempt %d\n%s", f, GameManager::stageNo, run.Attempt(),
                        AsciiPicture(gm).c_str());
        } else {
            std::printf("%s\n", StateJson(gm, f).c_str());
        }
    };
    auto check = [&](const GameManager& gm, long long f) {
        if (!o.check) {
            return true;
        }
        const std::optional<std::string> problem = InvariantChecker::Check(gm);
        if (!problem) {
            return true;
        }
        std::fflush(stdout);
        std::fprintf(stderr, "frame %lld: %s\n", f, problem->c_str());
        return false;
    };

    GameManager* gm = run.Gm();
    if (!check(*gm, 0)) {
        return EXIT_CHECK_FAILED;
    }
    print(*gm, 0); // frame 0 is always one of the frames asked for
    for (long long f = 1; f <= frames; ++f) {
        run.StepFrame(o.randomInput ? random.Next() : script.KeysAt(f - 1));
        gm = run.Gm();
        if (gm == nullptr) {
            std::fflush(stdout);
            std::fprintf(stderr, "frame %lld: the play scene ended\n", f);
            return 0;
        }
        if (!check(*gm, f)) {
            return EXIT_CHECK_FAILED;
        }
        const bool cleared =
            o.untilClear && gm->playerManager != nullptr && gm->playerManager->state == STATE::PLAYER_CLEAR;
        if (f % o.every == 0 || f == frames || cleared) {
            print(*gm, f);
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
        return RunSimChecked(argc, argv);
    } catch (const UsageError& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return EXIT_BAD_INPUT;
    }
}
