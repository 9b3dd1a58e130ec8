// cratebound replay FILE...: runs recorded solutions and tells whether each clears its stage.

#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/MapFile.h"
#include "app/UsageError.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"
#include "world/EnumNames.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// A clear that completes after the last key still counts.
constexpr long long EXTRA_FRAMES = 120;

// Checks recorded solutions by playing them headless. RunReplayChecked reads the scripts and their
// maps into Solution records before the first one runs, so a bad file stops the command with no
// replay started. Replay then steps each through a run of its own until the player reaches
// PLAYER_CLEAR, the play scene ends or the frames run out. Input errors travel as UsageError up to
// RunReplay, which turns them into an exit code.
struct Solution {
    std::string path;
    InputScript script;
    std::optional<StageLayout> map;
};

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Answers true when the player reached PLAYER_CLEAR.
bool Replay(const Solution& s) {
    MemoryStore store;
    // Store and run are new for each solution, so none sees what another saved. The map pointer
    // refers into s, which outlives the run.
    HeadlessRun run(s.script.stage.value_or(1), s.map ? &*s.map : nullptr, s.script.seed.value_or(1), &store);
    const long long total = s.script.FrameCount() + EXTRA_FRAMES;
    for (long long f = 1; f <= total; ++f) {
        // Frames count from 1 but script keys from 0: frame 1 takes KeysAt(0).
        run.StepFrame(s.script.KeysAt(f - 1));
        // Fetched again after each step, since a step can end the play scene and leave no manager.
        const GameManager* gm = run.Gm();
        if (gm == nullptr) {
            std::printf("%s: not cleared: the play scene ended after %lld frames\n", s.path.c_str(), f);
            return false;
        }
        if (gm->playerManager != nullptr && gm->playerManager->state == STATE::PLAYER_CLEAR) {
            std::printf("%s: cleared at frame %lld\n", s.path.c_str(), f);
            return true;
        }
    }
    const GameManager* gm = run.Gm();
    const PlayerManager* p = gm != nullptr ? gm->playerManager : nullptr;
    if (p == nullptr) {
        std::printf("%s: not cleared: no player after %lld frames\n", s.path.c_str(), total);
    } else {
        std::printf("%s: not cleared: player %s at (%s, %s) after %lld frames\n", s.path.c_str(),
                    ToString(p->state), Number(p->X()).c_str(), Number(p->Y()).c_str(), total);
    }
    return false;
}

int RunReplayChecked(int argc, char** argv) {
    std::vector<Solution> solutions;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::puts(
                "usage: cratebound replay FILE...\n"
                "  Each FILE is an input script with a 'stage N' or 'map PATH' header. Prints whether each\n"
                "  clears (up to 120 frames after its last entry); exit 0 when all clear, 1 otherwise.");
            return 0;
        }
        if (a.size() > 1 && a[0] == '-') {
            throw UsageError(a + ": unknown flag (see cratebound replay --help)");
        }
        Solution s{a, ReadScriptFile(a), std::nullopt};
        // Without this check a script lacking both headers would quietly be replayed on stage 1,
        // the fallback in Replay.
        if (!s.script.stage && !s.script.mapPath) {
            throw UsageError(a + ":1: a solution needs a 'stage N' or 'map PATH' header");
        }
        if (s.script.mapPath) {
            s.map = ReadMapFile(*s.script.mapPath);
        }
        solutions.push_back(std::move(s));
    }
    if (solutions.empty()) {
        throw UsageError("cratebound replay: no solution files given");
    }
    bool all = true;
    for (const auto& s : solutions) {
        // Replay stands first so that it runs even after a failure; with the operands swapped, &&
        // would skip the remaining files.
        all = Replay(s) && all;
    }
    std::fflush(stdout);
    return all ? 0 : 1;
}

} // namespace

int RunReplay(int argc, char** argv) {
    try {
        return RunReplayChecked(argc, argv);
    } catch (const UsageError& e) {
        // Results already printed go out before the error, which keeps their order when both
        // streams share a terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return EXIT_BAD_INPUT;
    }
}
