#pragma once
// StageFixture: a fresh engine with "GameMainScene" loaded on a stage of your choice, driven frame
// by frame through the same button handlers a touch would call.
//
//   test::StageFixture f(test::ParseLayout(R"(
//       0 0 0 0 9999
//       0 0 0 1 1 1 1 1 )"));              // rows from the top; missing cells are 0
//   f.checkInvariants = true;             // run the invariant checker after every frame
//   f.Hold("R");                          // keys held from now on: L R J P B ("" for none)
//   f.Step(10);                           // ten frame updates
//   EXPECT_EQ(f.gm().playerManager->X(), 164);
//
// test::StageFixture f(12) builds the built-in layout of stage 12 instead. Frame 0 (right after
// construction) is the stage as built: InitDate and DrawMap have run, no update yet. A retry or
// a miss reloads the scene; gm() always answers the current GameManager, frame() keeps counting,
// and keys still held are pressed again on the new scene's controls.
//
// Layout helpers: EmptyLayout(), Put(layout, row, column, code), Fill(layout, row, first, last,
// code). The store is a MemoryStore (store()); the engine is reset on destruction.

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Runner.h"
#include "physics/Common.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"
#include "world/InvariantChecker.h"
#include "world/Util.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

namespace test {

inline StageLayout EmptyLayout() {
    return StageLayout{};
}

inline void Put(StageLayout& layout, int row, int column, int code) {
    layout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = code;
}

inline void Fill(StageLayout& layout, int row, int first, int last, int code) {
    for (int c = first; c <= last; ++c) {
        Put(layout, row, c, code);
    }
}

// Rows of codes separated by spaces or commas, from row 0 down; blank lines are skipped, so a
// raw string may start with a newline. Short rows and missing rows are 0.
inline StageLayout ParseLayout(const std::string& text) {
    StageLayout layout{};
    std::istringstream lines(text);
    std::string line;
    int row = 0;
    while (std::getline(lines, line)) {
        for (char& ch : line) {
            if (ch == ',') {
                ch = ' ';
            }
        }
        std::istringstream cells(line);
        int code = 0;
        int column = 0;
        bool any = false;
        while (cells >> code) {
            any = true;
            if (row < STAGE_ROW_NUM && column < STAGE_COLUMN_NUM) {
                Put(layout, row, column, code);
            }
            ++column;
        }
        if (any) {
            ++row;
        }
    }
    return layout;
}

struct Keys {
    bool left = false, right = false, jump = false, punch = false, makeBox = false;
};

inline Keys ParseKeys(const std::string& keys) {
    Keys k;
    for (char ch : keys) {
        switch (ch) {
        case 'L':
            k.left = true;
            break;
        case 'R':
            k.right = true;
            break;
        case 'J':
            k.jump = true;
            break;
        case 'P':
            k.punch = true;
            break;
        case 'B':
            k.makeBox = true;
            break;
        default:
            ADD_FAILURE() << "unknown key '" << ch << "' in \"" << keys << "\"";
        }
    }
    return k;
}

class StageFixture {
public:
    explicit StageFixture(const StageLayout& layout, int stageNo = 1) : map(layout) { Begin(stageNo, &map); }
    explicit StageFixture(int stageNo) { Begin(stageNo, nullptr); }
    StageFixture(const StageFixture&) = delete;
    StageFixture& operator=(const StageFixture&) = delete;

    ~StageFixture() {
        GameManager::customMap = nullptr;
        GameManager::pause = false;
        GameManager::retryCount = 0;
        Util::gm = nullptr;
        Common::gm = nullptr;
        engine::Engine::Get().store = nullptr;
        engine::Engine::Reset();
        SoundManager::ResetForTests();
        MusicManager::ResetForTests();
    }

    GameManager& gm() const {
        engine::SceneObject* obj = engine::Engine::Get().world.Find("GameManager");
        return *obj->GetComponent<GameManager>();
    }
    MemoryStore& store() { return memoryStore; }
    int frame() const { return frameNo; }
    int sceneLoads() const { return engine::Engine::Get().world.SceneLoadCount() - firstLoad; }

    void Hold(const std::string& keys) { wanted = ParseKeys(keys); }

    // Runs n frame updates, each preceded by the handlers of the controls that changed.
    void Step(int n = 1) {
        auto& world = engine::Engine::Get().world;
        for (int i = 0; i < n; ++i) {
            ApplyKeys();
            const int loadsBefore = world.SceneLoadCount();
            runner.Step();
            ++frameNo;
            if (world.SceneLoadCount() != loadsBefore) {
                world.StartPending();
                held = Keys{}; // the new scene's buttons start released
            }
            if (checkInvariants) {
                CheckNow();
            }
        }
    }

    // Fails the test with the checker's message when an invariant does not hold.
    void CheckNow() {
        if (const auto problem = InvariantChecker::Check(gm())) {
            ADD_FAILURE() << "frame " << frameNo << ": " << *problem;
        }
    }

    bool checkInvariants = false;

private:
    void Begin(int stageNo, const StageLayout* layout) {
        engine::Engine::Get().store = nullptr;
        engine::Engine::Reset();
        SoundManager::ResetForTests();
        MusicManager::ResetForTests();
        auto& engine = engine::Engine::Get();
        engine.store = &memoryStore;
        GameManager::stageNo = stageNo;
        GameManager::customMap = layout;
        GameManager::retryCount = 0; // pause is left to the scene start, which clears it
        RegisterGameMainScene(engine.world);
        engine.world.LoadScene(GAME_MAIN_SCENE);
        engine.world.StartPending();
        firstLoad = engine.world.SceneLoadCount();
    }

    static void Toggle(bool want, bool& have, void (GameManager::*press)(), void (GameManager::*release)(),
                       GameManager& g) {
        if (want == have) {
            return;
        }
        have = want;
        (g.*(want ? press : release))();
    }

    void ApplyKeys() {
        GameManager& g = gm();
        Toggle(wanted.left, held.left, &GameManager::PushLeftButton, &GameManager::ReleaseLeftButton, g);
        Toggle(wanted.right, held.right, &GameManager::PushRightButton, &GameManager::ReleaseRightButton, g);
        Toggle(wanted.jump, held.jump, &GameManager::PushJumpButton, &GameManager::ReleaseJumpButton, g);
        Toggle(wanted.punch, held.punch, &GameManager::PushPunchButton, &GameManager::ReleasePunchButton, g);
        Toggle(wanted.makeBox, held.makeBox, &GameManager::PushMakeBoxButton,
               &GameManager::ReleaseMakeBoxButton, g);
    }

    StageLayout map{};
    MemoryStore memoryStore;
    engine::Runner runner;
    Keys wanted;
    Keys held;
    int frameNo = 0;
    int firstLoad = 0;
};

} // namespace test
