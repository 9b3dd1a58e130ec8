// The short-lived effects: which picture each step shows, when each removes itself, and that
// all of them stand still while the game is paused.

#include "devices/BreakEffectManager.h"
#include "devices/DebrisManager.h"
#include "devices/LandingBoxEffectManager.h"
#include "engine/Engine.h"
#include "player/MakeBoxRippleEffectManager.h"
#include "player/MakeBoxShowEffectManager.h"
#include "player/PunchBlastEffectManager.h"
#include "player/PunchHitEffectManager.h"
#include "player/PunchSmokeEffectManager.h"
#include "scene/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Pictures are numbered from 100 so that a recorded step is an index into the effect's list:
// picture 103 is noted as 3. The two markers below are negative and so cannot collide with an
// index.
constexpr int FIRST_PICTURE = 100;
constexpr int GONE = -2;   // the effect has removed itself
constexpr int HIDDEN = -1; // no picture shown

// The pause flag is static and the engine is reached through a global accessor, so both are reset
// before and after each test to keep state from leaking between tests.
class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        GameManager::pause = false;
    }
    void TearDown() override {
        GameManager::pause = false;
        engine::Engine::Reset();
    }
};

// Effects keep their picture list under one of two member names. The branch is picked at compile
// time and the other is discarded, so T needs only one of them. The result is a reference, letting
// Trace fill the list in place.
template <class T> std::vector<engine::PictureId>& PicturesOf(T* effect) {
    if constexpr (requires { effect->spriteLandingEffect; }) {
        return effect->spriteLandingEffect;
    } else {
        return effect->sprites;
    }
}

// Makes the effect as the templates do (renderer showing picture 0) with `pictures` distinct
// pictures, then steps the world and notes the picture after each step; paused steps are run
// with GameManager::pause set.
template <class T> std::vector<int> Trace(int pictures, int steps, const std::set<int>& pausedSteps = {}) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject("effect");
    auto* renderer = world.AddComponent<engine::SpriteRenderer>(obj);
    renderer->picture = FIRST_PICTURE;
    T* effect = world.AddComponent<T>(obj);
    effect->sprite = renderer;
    auto& list = PicturesOf(effect);
    // Whatever the list held before, it ends up with exactly the requested number of entries.
    list.clear();
    for (int k = 0; k < pictures; ++k) {
        list.push_back(FIRST_PICTURE + k);
    }
    std::vector<int> trace;
    for (int step = 0; step < steps; ++step) {
        // Steps count from 0 here, and the flag is set anew before every step, so paused and
        // running steps can be mixed freely.
        GameManager::pause = pausedSteps.count(step) != 0;
        world.Step();
        // Looked up before the renderer is read, because renderer must not be used once its object
        // is gone. An effect that never goes yields a full-length trace without GONE.
        if (world.FindIncludingInactive("effect") == nullptr) {
            trace.push_back(GONE);
            break;
        }
        trace.push_back(renderer->picture == engine::NO_PICTURE ? HIDDEN : renderer->picture - FIRST_PICTURE);
    }
    // The last step run may have been a paused one.
    GameManager::pause = false;
    return trace;
}

// Holding the trace call as a std::function lets effects of unrelated types share one table; its
// arguments are the step limit and the paused steps.
struct EffectCase {
    std::string name;
    std::function<std::vector<int>(int, const std::set<int>&)> trace;
    std::vector<int> expected; // picture after each step, GONE once removed
};

// The first number passed to Trace is the picture count. Punch smoke, with 5, shows picture 0 for
// one step, 1 to 3 for two each and 4 for three, then is gone on the 11th step.
std::vector<EffectCase> Cases() {
    const int g = GONE;
    return {
        {"punch smoke",
         [](int n, const std::set<int>& p) { return Trace<PunchSmokeEffectManager>(5, n, p); },
         {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, g}},
        {"punch blast",
         [](int n, const std::set<int>& p) { return Trace<PunchBlastEffectManager>(6, n, p); },
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 5, g}},
        {"punch hit",
         [](int n, const std::set<int>& p) { return Trace<PunchHitEffectManager>(3, n, p); },
         {0, 0, 0, 1, 1, 1, 2, 2, 2, g}},
        {"make-box ripple",
         [](int n, const std::set<int>& p) { return Trace<MakeBoxRippleEffectManager>(6, n, p); },
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, g}},
        // Without a box it still runs its pictures and removes itself.
        {"make-box show without box",
         [](int n, const std::set<int>& p) { return Trace<MakeBoxShowEffectManager>(6, n, p); },
         {0, 1, 2, 3, 4, 5, HIDDEN, g}},
        {"break flash",
         [](int n, const std::set<int>& p) { return Trace<BreakEffectManager>(3, n, p); },
         {0, 0, 1, 1, 2, 2, g}},
        {"landing dust",
         [](int n, const std::set<int>& p) { return Trace<LandingBoxEffectManager>(8, n, p); },
         {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, g}},
    };
}

TEST_F(EffectTest, EachEffectStepsThroughItsPicturesAndRemovesItself) {
    for (const auto& c : Cases()) {
        // SetUp runs once per test, not per case, and every case names its object "effect", so a
        // leftover would be mistaken for the next one.
        engine::Engine::Reset();
        // The longest sequence has 16 entries; the spare steps let an effect that outlives its
        // sequence show up as a mismatch.
        EXPECT_EQ(c.trace(40, {}), c.expected) << c.name;
    }
}

TEST_F(EffectTest, PausedStepsChangeNothingAndTheEffectResumesWhereItStopped) {
    const std::set<int> paused = {2, 3, 4, 5, 6};
    for (const auto& c : Cases()) {
        engine::Engine::Reset();
        // Five paused steps after two running ones add five copies of the second entry: 0, 1, 1, 2
        // becomes 0, 1, then five more 1s, then 1, 2.
        std::vector<int> expected = c.expected;
        // While paused the picture of the step before stays; afterwards the sequence goes on.
        expected.insert(expected.begin() + 2, paused.size(), expected[1]);
        EXPECT_EQ(c.trace(60, paused), expected) << c.name;
    }
}

TEST_F(EffectTest, DebrisFliesUnderItsOwnGravitySpinningAndLivesSixtyFrames) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject("debris");
    obj->transform.position = {100, -200, 0};
    auto* debris = world.AddComponent<DebrisManager>(obj);
    debris->gravity = 0.5f;
    debris->addPower = 5;
    debris->debrisMoveX = -1.5f;
    debris->rotation = 12;

    world.Step();
    EXPECT_FLOAT_EQ(obj->transform.position.x, 98.5f);
    EXPECT_FLOAT_EQ(obj->transform.position.y, -195.5f); // 5 - 0.5 up
    EXPECT_FLOAT_EQ(obj->transform.rotation, 12);

    GameManager::pause = true;
    // More paused steps than the 60-frame life, so a lifetime that kept counting during a pause
    // would be caught.
    for (int i = 0; i < 100; ++i) {
        world.Step();
    }
    GameManager::pause = false;
    EXPECT_FLOAT_EQ(obj->transform.position.x, 98.5f);
    EXPECT_FLOAT_EQ(obj->transform.position.y, -195.5f);
    ASSERT_NE(world.Find("debris"), nullptr);

    world.Step();
    EXPECT_FLOAT_EQ(obj->transform.position.y, -191.5f); // 4.5 - 0.5 up
    // Two unpaused steps have already run, so this loop starts at frame 3; the paused ones do not
    // count.
    for (int frame = 3; frame <= 59; ++frame) {
        world.Step();
    }
    EXPECT_NE(world.Find("debris"), nullptr) << "alive through frame 59";
    world.Step();
    EXPECT_EQ(world.Find("debris"), nullptr) << "gone after frame 60";
}

} // namespace
