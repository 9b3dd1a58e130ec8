// cratebound bench: wall-clock figures of the headless game per stage: the scene load (a fresh
// GameManager, its layers and the stage build) and the frame update under random input.

#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/RandomInput.h"
#include "app/UsageError.h"
#include "services/MemoryStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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
};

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
                "usage: cratebound bench [--stage N] [--frames K] [--loads L] [--seed S]\n"
                "  For every stage (or stage N): the mean and worst scene load over L loads, and the mean\n"
                "  frame update over K frames of random input seeded by S.");
            return 0;
        }
        if (a == "--stage") {
            o.firstStage = o.lastStage = static_cast<int>(Number(argc, argv, i, 0, 21));
        } else if (a == "--frames") {
            o.frames = Number(argc, argv, i, 1, 100000000);
        } else if (a == "--loads") {
            o.loads = static_cast<int>(Number(argc, argv, i, 1, 100000));
        } else if (a == "--seed") {
            o.seed = static_cast<std::uint64_t>(Number(argc, argv, i, 0, 4294967295LL));
        } else {
            throw UsageError(a + ": unknown flag (see cratebound bench --help)");
        }
    }
    std::printf("%-6s %14s %14s %16s %12s\n", "stage", "load mean ms", "load max ms", "update mean us",
                "frames/s");
    {
        // Pictures and clips are made once a process, by the first run: not part of a scene load.
        MemoryStore store;
        HeadlessRun warmUp(o.firstStage, nullptr, o.seed, &store);
    }
    for (int stage = o.firstStage; stage <= o.lastStage; ++stage) {
        MemoryStore store;
        double loadTotal = 0, loadMax = 0;
        for (int l = 0; l < o.loads; ++l) {
            const auto t0 = Clock::now();
            HeadlessRun run(stage, nullptr, o.seed, &store);
            const double ms = Milliseconds(Clock::now() - t0);
            loadTotal += ms;
            loadMax = std::max(loadMax, ms);
        }
        HeadlessRun run(stage, nullptr, o.seed, &store);
        RandomInput input(o.seed);
        const auto t0 = Clock::now();
        long long f = 0;
        for (; f < o.frames && run.Gm() != nullptr; ++f) {
            run.StepFrame(input.Next());
        }
        const double updateMs = Milliseconds(Clock::now() - t0);
        const double meanUs = f > 0 ? updateMs * 1000.0 / static_cast<double>(f) : 0;
        std::printf("%-6d %14.3f %14.3f %16.2f %12.0f\n", stage, loadTotal / o.loads, loadMax, meanUs,
                    meanUs > 0 ? 1e6 / meanUs : 0);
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
