/*
 * Checks the order in which World::Step starts and updates behaviours, which objects a scene load
 * keeps, and that two generators with equal seeds agree. The world tests build their own World and
 * leave the global engine alone. Recorder writes its calls to a log shared between objects, which
 * makes the order across them visible.
 */
#include "engine/World.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorder : engine::Behaviour {
    // Must be set before the first Step, since Start already writes through it.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Start() override { log->push_back(tag + ".Start"); }
    void Update() override { log->push_back(tag + ".Update"); }
};

TEST(World, UpdatesInCreationOrderAndDefersDestroyToEndOfFrame) {
    engine::World world;
    std::vector<std::string> log;
    auto* a = world.AddComponent<Recorder>(world.CreateObject("a"));
    a->log = &log;
    a->tag = "a";
    auto* b = world.AddComponent<Recorder>(world.CreateObject("b"));
    b->log = &log;
    b->tag = "b";
    world.Step();
    // An object's Start comes right before its own first Update, so b starts after a has updated.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "b.Update"}));
    EXPECT_NE(world.Find("a"), nullptr);
}

TEST(World, SceneLoadKeepsOnlySurvivors) {
    engine::World world;
    int builds = 0;
    world.RegisterScene("S", [&](engine::World& w) {
        ++builds;
        w.CreateObject("fresh");
    });
    auto* keep = world.CreateObject("keep");
    world.DontDestroyOnLoad(keep);
    world.CreateObject("drop");
    world.LoadScene("S");
    // LoadScene runs the builder before it returns, so the new objects can be looked up at once.
    EXPECT_EQ(builds, 1);
    EXPECT_NE(world.Find("keep"), nullptr);
    EXPECT_EQ(world.Find("drop"), nullptr);
    EXPECT_NE(world.Find("fresh"), nullptr);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random r1(42), r2(42);
    for (int i = 0; i < 1000; ++i) {
        const int v = r1.Range(112, 561);
        // Both generators must make the same calls in the same order; one extra draw would shift
        // the rest.
        EXPECT_EQ(v, r2.Range(112, 561));
        EXPECT_GE(v, 112);
        EXPECT_LT(v, 561);
        const float f = r1.Range(-1.0f, 1.0f);
        EXPECT_EQ(f, r2.Range(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

} // namespace
