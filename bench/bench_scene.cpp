// Scene load (a fresh GameManager with its six collision layers, plus the stage build) for every
// layout, and the frame update on the layout with the most objects.

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Runner.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"

#include <benchmark/benchmark.h>

namespace {

// The engine borrows the caller's store, so the pointer is cleared before the reset and put back
// only once the world and both audio managers have started over.
void FreshEngine(MemoryStore& store) {
    engine::Engine::Get().store = nullptr;
    engine::Engine::Reset();
    SoundManager::ResetForTests();
    MusicManager::ResetForTests();
    engine::Engine::Get().store = &store;
}

void BM_SceneLoad(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    MemoryStore store;
    for (auto _ : state) {
        // The reset is kept off the clock, so the figure holds the GameManager and DrawMap alone,
        // built each time in a fresh world.
        state.PauseTiming();
        FreshEngine(store);
        state.ResumeTiming();
        auto& world = engine::Engine::Get().world;
        auto* gm = world.AddComponent<GameManager>(world.CreateObject("GameManager"));
        gm->DrawMap(stageMap[static_cast<std::size_t>(layout)]);
        benchmark::DoNotOptimize(gm->blockNum);
    }
    FreshEngine(store);
}
// DenseRange includes both ends: 22 benchmarks, each reading its layout index from range(0).
BENCHMARK(BM_SceneLoad)->DenseRange(0, 21)->Unit(benchmark::kMicrosecond);

int BusiestLayout() {
    // Starting at -1 lets layout 0 win even with no counted cells; the strict comparison below
    // keeps the lowest index at a tie.
    int best = 0, bestCells = -1;
    for (int n = 0; n < STAGE_LAYOUT_NUM; ++n) {
        int cells = 0;
        for (const auto& row : stageMap[static_cast<std::size_t>(n)]) {
            for (int code : row) {
                // The condition adds 1 or 0, so codes 0 and 9001 don't count as objects.
                cells += code != 0 && code != 9001;
            }
        }
        if (cells > bestCells) {
            best = n;
            bestCells = cells;
        }
    }
    return best;
}

void BM_FrameUpdate(benchmark::State& state) {
    MemoryStore store;
    FreshEngine(store);
    GameManager::stageNo = BusiestLayout();
    auto& world = engine::Engine::Get().world;
    RegisterGameMainScene(world);
    world.LoadScene(GAME_MAIN_SCENE);
    world.StartPending();
    engine::Runner runner;
    for (auto _ : state) {
        // One world runs through all iterations, so later ones time later frames of the same
        // attempt.
        runner.Step();
    }
    state.SetLabel("layout " + std::to_string(GameManager::stageNo));
    FreshEngine(store);
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
