/*
 * Feeds the fixed-step runner scripted frame lengths and checks how many steps Advance runs and
 * what it carries over. The later tests call Step directly to pin its order: hook, input latch,
 * then updates. Steps act on the global engine's world and input, so the fixture resets the engine
 * before and after a test. Its Counter behaviour reports each update to the fixture, next to the
 * count that Advance returns.
 */
#include "engine/Runner.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Counter : engine::Behaviour {
    // Must be set before the first step, since Update writes through it without a check.
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

struct RunnerTest : ::testing::Test {
    void SetUp() override {
        engine::Engine::Reset();
        auto& world = engine::Engine::Get().world;
        world.AddComponent<Counter>(world.CreateObject("counter"))->updates = &updates;
    }
    void TearDown() override { engine::Engine::Reset(); }
    int updates = 0;
};

TEST_F(RunnerTest, OneSecondOfDisplayFramesRunsSixtyStepsAtAnyRefreshRate) {
    struct Case {
        int hz;
        int mostStepsInOneFrame;
    };
    for (const Case c : {Case{60, 1}, Case{120, 1}, Case{144, 1}, Case{30, 2}}) {
        engine::Runner runner;
        // The runner is new for each rate, but the world and its Counter stay, so the count is
        // cleared by hand.
        updates = 0;
        int most = 0;
        int total = 0;
        // Ten seconds of frames. At 144 Hz, 1440 frames share 600 steps, so 840 of them run none;
        // at 30 Hz, 300 frames run two each.
        for (int frame = 0; frame < c.hz * 10; ++frame) {
            const int ran = runner.Advance(1.0 / c.hz);
            most = std::max(most, ran);
            total += ran;
        }
        EXPECT_EQ(total, 600) << c.hz << " Hz";
        EXPECT_EQ(updates, 600) << c.hz << " Hz";
        EXPECT_EQ(most, c.mostStepsInOneFrame) << c.hz << " Hz";
    }
}

TEST_F(RunnerTest, JitteredSixtyHertzFramesRunExactlyOneStepEach) {
    engine::Runner runner;
    // The first frame is shorter than 1/60 s and must still run its step, and the six add up to
    // 0.09997 s, a little under six steps. A bare accumulator would return 0 on frame 0.
    const double jitter[] = {0.0165, 0.0168, 0.01662, 0.01671, 0.01675, 0.01659};
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_EQ(runner.Advance(jitter[frame % 6]), 1) << "frame " << frame;
    }
}

TEST_F(RunnerTest, AStallRunsAtMostTheCatchUpStepsAndDropsTheRest) {
    engine::Runner runner;
    // Two seconds are worth 120 steps; what exceeds the limit is dropped, so the next frames are
    // not burdened with it.
    EXPECT_EQ(runner.Advance(2.0), engine::Runner::MAX_CATCH_UP_STEPS);
    EXPECT_LT(runner.Accumulated(), engine::Runner::STEP_SECONDS);
    EXPECT_EQ(runner.Advance(-1.0), 0); // a clock going backwards owes nothing
    // One normal frame gives one step, so neither the stall nor the negative time left a backlog
    // or a debt.
    EXPECT_EQ(runner.Advance(1.0 / 60), 1);
}

TEST_F(RunnerTest, StepLatchesInputBeforeTheUpdateAndCountsFrames) {
    struct Reader : engine::Behaviour {
        std::vector<bool>* seen = nullptr;
        void Update() override {
            seen->push_back(engine::Engine::Get().input.GetKeyDown(engine::Key::Space));
        }
    };
    std::vector<bool> seen;
    auto& world = engine::Engine::Get().world;
    world.AddComponent<Reader>(world.CreateObject("reader"))->seen = &seen;
    engine::Runner runner;
    // Both events arrive before the first step. The press must still show as down in that step,
    // and be gone in the second.
    engine::Engine::Get().input.KeyEvent(engine::Key::Space, true);
    engine::Engine::Get().input.KeyEvent(engine::Key::Space, false);
    runner.Step();
    runner.Step();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::Engine::Get().frameCount, 2);
}

// A scripted window run presses keys in the hook; the step that follows must already see them.
TEST_F(RunnerTest, BeforeStepRunsAheadOfTheInputLatchWithTheFrameAboutToBeMade) {
    struct Reader : engine::Behaviour {
        std::vector<bool>* seen = nullptr;
        void Update() override { seen->push_back(engine::Engine::Get().input.GetKey(engine::Key::Space)); }
    };
    std::vector<bool> seen;
    auto& world = engine::Engine::Get().world;
    world.AddComponent<Reader>(world.CreateObject("reader"))->seen = &seen;
    std::vector<long long> frames;
    engine::Runner runner;
    runner.beforeStep = [&](long long frame) {
        frames.push_back(frame);
        // Holds the key for frame 2 alone, so seen must be false, true, false. A hook run after
        // the latch would shift the true to frame 3.
        engine::Engine::Get().input.KeyEvent(engine::Key::Space, frame == 2);
    };
    runner.Step();
    runner.Step();
    runner.Step();
    EXPECT_EQ(frames, (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

} // namespace
