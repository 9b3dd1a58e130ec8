// cratebound bench: wall-clock figures of the headless game per stage: the scene load (a fresh
// GameManager, its layers and the stage build) and the frame update while replaying the stage's
// recorded solution (random input where a stage has none), so the figure is of real play.

#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/RandomInput.h"
#include "app/UsageError.h"
#include "engine/Engine.h"
#include "scene/GameMainScene.h"
#include "services/MemoryStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct BenchOptions {
    int firstStage = 1;
    int lastStage = 21;
    long long frames = 3600;
    int loads = 20;
    std::uint64_t seed = 1;
    std::string solutions = CB_SOLUTIONS_DIR;
};

std::string SolutionPath(const std::string& dir, int stage) {
    char name[32];
    std::snprintf(name, sizeof name, "/stage%02d.txt", stage);
    return dir + name;
}

bool FileExists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f != nullptr) {
        std::fclose(f);
    }
    return f != nullptr;
}

long long Number(int argc, char** argv, int& i, long long min, long long max) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) {
        throw UsageError(flag + ": needs a value");
    }
    long long v = 0;
    if (!ParseInteger(argv[++i], min, max, v)) {
        throw UsageError(flag + ": expected a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", found \"" + argv[i] + "\"");
    }
    return v;
}

int RunBenchChecked(int argc, char** argv) {
    BenchOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::puts(
                "usage: cratebound bench [--stage N] [--frames K] [--loads L] [--seed S] [--solutions DIR]\n"
                "  For every stage (or stage N): the mean and worst reload of the play scene (a retry) over "
                "L\n"
                "  loads, and the mean"
                "  frame update over K frames replaying DIR/stageNN.txt (looped; default: the source\n"
                "  tree's stages/solutions), or of random input seeded by S where there is no solution.");
            return 0;
        }
        if (a == "--stage") {
            o.firstStage = o.lastStage = static_cast<int>(Number(argc, argv, i, 0, 21));
        } else if (a == "--frames") {
            o.frames = Number(argc, argv, i, 1, 100000000);
        } else if (a == "--loads") {
            o.loads = static_cast<int>(Number(argc, argv, i, 1, 100000));
        } else if (a == "--solutions") {
            if (i + 1 >= argc) {
                throw UsageError(a + ": needs a folder");
            }
            o.solutions = argv[++i];
        } else if (a == "--seed") {
            o.seed = static_cast<std::uint64_t>(Number(argc, argv, i, 0, 4294967295LL));
        } else {
            throw UsageError(a + ": unknown flag (see cratebound bench --help)");
        }
    }
    std::printf("%-6s %14s %14s %16s %12s  %s\n", "stage", "load mean ms", "load max ms", "update mean us",
                "frames/s", "input");
    {
        // Pictures and clips are made once a process, by the first run: not part of a scene load.
        MemoryStore store;
        HeadlessRun warmUp(o.firstStage, nullptr, o.seed, &store);
    }
    for (int stage = o.firstStage; stage <= o.lastStage; ++stage) {
        MemoryStore store;
        double loadTotal = 0, loadMax = 0;
        {
            // A retry's cost: the play scene loaded again (its objects freed, a fresh GameManager,
            // six layers, the stage build, widgets and backdrop), as the retry button does.
            HeadlessRun run(stage, nullptr, o.seed, &store);
            auto& world = engine::Engine::Get().world;
            for (int l = 0; l < o.loads; ++l) {
                const auto t0 = Clock::now();
                world.LoadScene(GAME_MAIN_SCENE);
                world.StartPending();
                const double ms = Milliseconds(Clock::now() - t0);
                loadTotal += ms;
                loadMax = std::max(loadMax, ms);
            }
        }
        const std::string path = SolutionPath(o.solutions, stage);
        std::optional<InputScript> script;
        if (FileExists(path)) {
            script = ReadScriptFile(path);
        }
        const std::uint64_t seed = script && script->seed ? *script->seed : o.seed;
        auto run = std::make_unique<HeadlessRun>(stage, nullptr, seed, &store);
        RandomInput input(o.seed);
        long long scriptFrame = 0;
        double updateSeconds = 0;
        long long f = 0;
        for (; f < o.frames; ++f) {
            // A cleared or left stage starts over, so K frames are always K frames of play.
            if (run->Gm() == nullptr || (script && scriptFrame >= script->FrameCount() + 120)) {
                run.reset();
                run = std::make_unique<HeadlessRun>(stage, nullptr, seed, &store);
                scriptFrame = 0;
            }
            const HeldKeys keys = script ? script->KeysAt(scriptFrame++) : input.Next();
            const auto t0 = Clock::now();
            run->StepFrame(keys);
            updateSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
        const double meanUs = f > 0 ? updateSeconds * 1e6 / static_cast<double>(f) : 0;
        std::printf("%-6d %14.3f %14.3f %16.2f %12.0f  %s\n", stage, loadTotal / o.loads, loadMax, meanUs,
                    meanUs > 0 ? 1e6 / meanUs : 0, script ? "solution" : "random");
    }
    return 0;
}

} // namespace

int RunBench(int argc, char** argv) {
    try {
        return RunBenchChecked(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return EXIT_BAD_INPUT;
    }
}
