// Deferred destroys, Start before Update, scene switches and survivors: the rules that keep
// every walk of a frame away from freed objects.
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes its Start and Update calls to a shared log, which must be set before the first step
// because both use the pointer unchecked. A test hangs its own action on onUpdate, which runs
// after the Update line is logged.
struct Probe : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    std::function<void(Probe&)> onUpdate;
    // Runs inside AddComponent, before log and tag are set, so it can only go by the object's name
    // and must not write to the log.
    void Awake() override {
        if (gameObject->name == "copy") {
            gameObject->GetWorld()->Destroy(gameObject);
        }
    }
    void Start() override { log->push_back(tag + ".Start"); }
    void Update() override {
        log->push_back(tag + ".Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
};

struct LifecycleTest : ::testing::Test {
    // Called from the initializer of the world member, so the reset comes before SetUp and the
    // error sink is installed afterwards.
    static engine::World& FreshWorld() {
        engine::Engine::Reset();
        return engine::Engine::Get().world;
    }
    void SetUp() override {
        engine::Engine::Get().platform.errorLogSink = [this](const std::string& line) {
            errors.push_back(line);
        };
    }
    // The sink captures the fixture, so it is taken out before the fixture goes. The reset then
    // drops the probes while the log they point to still exists.
    void TearDown() override {
        engine::Engine::Get().platform.errorLogSink = nullptr;
        engine::Engine::Reset();
    }
    engine::World& world = FreshWorld();
    std::vector<std::string> log;
    std::vector<std::string> errors;

    Probe* Make(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto* p = world.AddComponent<Probe>(world.CreateObject(name, parent));
        p->log = &log;
        p->tag = name;
        return p;
    }
};

// Objects run in the order they were made. The first one destroys the second before its turn, so
// "b" logs nothing, not even Start, while "c" still runs. The count falls from 3 to 1 only when
// the step is over.
TEST_F(LifecycleTest, DestroyDuringTheWalkSkipsTheVictimAndFreesAtTheEndOfTheStep) {
    Make("a")->onUpdate = [this](Probe& self) {
        world.Destroy(world.Find("b"));
        world.Destroy(self.gameObject);
        // Marked, not freed: the rest of this frame may still hold the pointers.
        EXPECT_EQ(world.ObjectCount(), 3u);
        EXPECT_EQ(world.Find("b"), nullptr);
    };
    Make("b");
    Make("c");
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "c.Start", "c.Update"}));
    EXPECT_EQ(world.ObjectCount(), 1u);
    log.clear();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.Update"}));
}

// With no frame or handler running there is nothing to wait for: the count is checked straight
// after Destroy, without a step. Three of the four objects go, the grandchild included.
TEST_F(LifecycleTest, DestroyOutsideAFrameFreesTheWholeSubtreeAtOnce) {
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    world.CreateObject("grandchild", child);
    auto* keep = world.CreateObject("keep");
    world.Destroy(parent);
    ASSERT_EQ(world.ObjectCount(), 1u);
    EXPECT_EQ(world.Objects()[0].get(), keep);
}

TEST_F(LifecycleTest, DestroyInsideAHandlerWaitsForItsEnd) {
    auto* victim = world.CreateObject("victim");
    world.CreateObject("child", victim);
    // RunHandler holds back the destroys asked for in its callback and carries them out before it
    // returns. Until then both objects are counted, but Find already passes over the child of the
    // marked one.
    world.RunHandler([&] {
        world.Destroy(victim);
        world.Destroy(victim); // twice is harmless
        EXPECT_EQ(world.ObjectCount(), 2u);
        EXPECT_TRUE(victim->IsPendingDestroy());
        EXPECT_EQ(world.Find("child"), nullptr);
    });
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyOfAChildDetachesItFromItsLivingParent) {
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    world.Destroy(child);
    world.EndFrame();
    // The parent lives on, so a child left in its list would be a dangling pointer.
    EXPECT_TRUE(parent->children.empty());
    EXPECT_EQ(parent->FindChild("child"), nullptr);
}

TEST_F(LifecycleTest, AComponentThatDestroysItsObjectInAwakeStaysValidUntilTheFrameEnds) {
    Make("keeper");
    // A second copy of a persistent controller removes itself as it wakes.
    auto* copy = world.CreateObject("copy");
    // This Destroy comes from Awake, so although no step is running the object is only marked, and
    // the pointer returned here can still be written to. The next step frees it without a Start.
    auto* probe = world.AddComponent<Probe>(copy);
    probe->log = &log;
    probe->tag = "copy"; // still ours to touch after its Awake destroyed it
    EXPECT_TRUE(copy->IsPendingDestroy());
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"keeper.Start", "keeper.Update"}));
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndWaitsForActiveAndEnabled) {
    Make("spawner")->onUpdate = [this](Probe& self) {
        // The log holds two lines only in the first step (Start and Update). It is cleared before
        // the second, where the spawner logs one line, so just one object is spawned.
        if (self.log->size() == 2) {
            Make("spawned"); // made during the walk: first runs in the next step
        }
    };
    auto* sleeper = Make("sleeper");
    sleeper->enabled = false;
    auto* hidden = Make("hidden");
    hidden->gameObject->SetActive(false);
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"spawner.Start", "spawner.Update"}));
    log.clear();
    sleeper->enabled = true;
    hidden->gameObject->SetActive(true);
    world.Step();
    // The Start calls held back while disabled or inactive are made now, each directly before that
    // probe's own Update. The spawned probe comes last, having been made last.
    EXPECT_EQ(log,
              (std::vector<std::string>{"spawner.Update", "sleeper.Start", "sleeper.Update", "hidden.Start",
                                        "hidden.Update", "spawned.Start", "spawned.Update"}));
}

TEST_F(LifecycleTest, SceneLoadAskedMidFrameLetsTheFrameFinishThenSwitches) {
    int builds = 0;
    world.RegisterScene("Next", [&](engine::World& w) {
        ++builds;
        w.CreateObject("fresh");
    });
    Make("first")->onUpdate = [this, &builds](Probe&) {
        // The load is only noted here: the builder has not run, the old scene can still be
        // searched, and "second" gets its turn before the switch.
        world.LoadScene("Next");
        EXPECT_EQ(builds, 0);
        EXPECT_NE(world.Find("second"), nullptr);
    };
    Make("second");
    world.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"first.Start", "first.Update", "second.Start", "second.Update"}));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world.ActiveSceneName(), "Next");
    ASSERT_EQ(world.ObjectCount(), 1u);
    EXPECT_EQ(world.Objects()[0]->name, "fresh");
}

TEST_F(LifecycleTest, SceneLoadAskedWhileBuildingRunsAfterTheBuild) {
    std::vector<std::string> order;
    world.RegisterScene("Boot", [&](engine::World& w) {
        // Asked from inside a builder, the load waits until that builder returns. Boot is
        // therefore finished, bootObject included, before Title replaces it, and both count as
        // loads.
        w.LoadScene("Title");
        order.push_back("boot built");
        w.CreateObject("bootObject");
    });
    world.RegisterScene("Title", [&](engine::World& w) {
        order.push_back("title built");
        w.CreateObject("titleObject");
    });
    world.LoadScene("Boot");
    EXPECT_EQ(order, (std::vector<std::string>{"boot built", "title built"}));
    EXPECT_EQ(world.ActiveSceneName(), "Title");
    EXPECT_EQ(world.SceneLoadCount(), 2);
    EXPECT_EQ(world.Find("bootObject"), nullptr);
    EXPECT_NE(world.Find("titleObject"), nullptr);
}

TEST_F(LifecycleTest, AnUnregisteredSceneIsRefusedAndTheSceneKept) {
    world.CreateObject("stay");
    world.LoadScene("Nowhere");
    EXPECT_NE(world.Find("stay"), nullptr);
    // A refused load is not counted; it leaves one error line that names the scene.
    EXPECT_EQ(world.SceneLoadCount(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, SurvivorsKeepTheirWholeHierarchyAcrossLoads) {
    world.RegisterScene("S", [](engine::World& w) { w.CreateObject("fresh"); });
    auto* music = world.CreateObject("music");
    world.DontDestroyOnLoad(music);
    world.CreateObject("laterChild", music); // hung under the survivor after it was marked
    auto* doomedParent = world.CreateObject("doomedParent");
    auto* orphan = world.CreateObject("orphan");
    world.DontDestroyOnLoad(orphan);
    // When the new parent is freed with its scene, the orphan must be detached and not go with the
    // subtree; it ends up with no parent.
    orphan->SetParent(doomedParent); // a survivor moved under an object of the scene
    world.LoadScene("S");
    // The second load shows that the survivor mark lasts beyond one switch. It also frees the
    // first "fresh", so only one is counted below.
    world.LoadScene("S");
    EXPECT_NE(world.FindIncludingInactive("music"), nullptr);
    EXPECT_NE(music->FindChild("laterChild"), nullptr);
    EXPECT_EQ(world.Find("doomedParent"), nullptr);
    ASSERT_NE(world.Find("orphan"), nullptr);
    EXPECT_EQ(orphan->parent, nullptr);
    EXPECT_EQ(world.ObjectCount(), 4u); // music, laterChild, orphan, one fresh
}

TEST_F(LifecycleTest, AClickThatReloadsTheSceneFreesItsButtonOnlyAfterTheHandler) {
    int clicks = 0;
    world.RegisterScene("Play", [&](engine::World& w) {
        auto* obj = w.CreateObject("retry");
        auto* button = w.AddComponent<engine::Button>(obj);
        // The closure lives in the button it destroys. Freeing the button during the click would
        // take the running closure and its captures along, so both the load and the destroy wait
        // for the handler to end.
        button->onClick = [&w, &clicks, button] {
            w.LoadScene("Play");
            w.Destroy(button->gameObject);
            ++clicks;
            EXPECT_TRUE(button->interactable); // the button is still alive here
        };
    });
    world.LoadScene("Play");
    for (int i = 0; i < 3; ++i) {
        // Each tap replaces the scene, so the button is looked up anew every time. The first load
        // and three taps make four loads.
        world.Find("retry")->GetComponent<engine::Button>()->Tap();
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(world.SceneLoadCount(), 4);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, FocusHandlersMayDestroyWithoutUpsettingTheWalk) {
    int calls = 0;
    struct Focus : engine::Behaviour {
        int* calls = nullptr;
        void OnFocus(bool) override {
            ++*calls;
            gameObject->GetWorld()->Destroy(gameObject);
        }
    };
    for (int i = 0; i < 3; ++i) {
        world.AddComponent<Focus>(world.CreateObject("f"))->calls = &calls;
    }
    // Each handler destroys its own object during the walk, yet all three are called. The objects
    // are gone when the call returns, with no step needed.
    world.NotifyFocus(false);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

} // namespace
