/*
 * Runs the game with no window by owning the global engine for the lifetime of one object. The
 * constructor resets what earlier runs left behind, sets the game up with silent clips and loads
 * the first scene. StepFrame then turns changes of held keys into button handler calls and
 * advances one update, while Apply sends an action through the widgets. Both finish by starting
 * any scene that was loaded meanwhile. Engine and game state are global, so two runs must not be
 * alive at once.
 */
#include "app/HeadlessRun.h"

#include "app/FrontEnd.h"
#include "boot/AnalyticsLogManager.h"
#include "boot/BootScene.h"
#include "boot/LanguageSettingManager.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "physics/Common.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "scene/HintWaitManager.h"
#include "title/TitleManager.h"
#include "title/TitleScene.h"
#include "world/Util.h"

#include <cctype>

namespace {

// A start that switches scenes again (the boot scene going on to the title) is followed this far.
constexpr int MAX_CHAINED_LOADS = 8;

// Fills the fields the short constructor takes; the rest keep their defaults, so such a run starts
// in the play scene with no ad service.
HeadlessSetup StageSetup(int stageNo, const StageLayout* customMap, std::uint64_t seed,
                         engine::KeyValueStore* store) {
    HeadlessSetup s;
    s.stageNo = stageNo;
    s.customMap = customMap;
    s.seed = seed;
    s.store = store;
    return s;
}

const char* SceneOf(StartScene scene) {
    switch (scene) {
    case StartScene::BOOT:
        return BootScene::NAME;
    case StartScene::TITLE:
        return TitleScene::NAME;
    case StartScene::GAME:
        // GAME leaves the switch and shares the return below it.
        break;
    }
    return GAME_MAIN_SCENE;
}

// Calls a handler only on a change: a key held for ten frames gives one press, and one release
// when it is let go.
void Toggle(bool want, bool& have, GameManager& gm, void (GameManager::*press)(),
            void (GameManager::*release)()) {
    if (want != have) {
        have = want;
        (gm.*(want ? press : release))();
    }
}

} // namespace

HeadlessRun::HeadlessRun(const HeadlessSetup& setup) : ads(setup.ads), driver(setup.ads) {
    // The layout is copied because GameManager::customMap will point at this member. The caller's
    // layout may go away after construction, and the destructor clears the pointer before the
    // member dies.
    if (setup.customMap != nullptr) {
        map = *setup.customMap;
    }
    engine::Engine::Get().store = nullptr;
    engine::Engine::Get().ads = nullptr;
    // Pictures and clips are the same for every run: runs in one process (replay, bench) paint
    // them once.
    engine::Engine::Reset(true);
    auto& engine = engine::Engine::Get();
    // Both sizes must be positive; giving just one leaves the platform's default for both.
    if (setup.screenWidth > 0 && setup.screenHeight > 0) {
        engine.platform.screen.width = engine.platform.screen.resolutionWidth = setup.screenWidth;
        engine.platform.screen.height = engine.platform.screen.resolutionHeight = setup.screenHeight;
    }
    engine.random.Seed(setup.seed);
    // What outlives scenes starts as a fresh process finds it, so runs in one process are alike.
    AnalyticsLogManager::ResetForTests();
    DebugManager::ResetForTests();
    LanguageSettingManager::ResetForTests();
    TitleManager::ResetForTests();
    HintWaitManager::adLoad = false;
    // These statics must be set before LoadScene, since the play scene is built from them.
    GameManager::stageNo = setup.stageNo;
    GameManager::customMap = setup.customMap != nullptr ? &map : nullptr;
    GameManager::pause = false;
    GameManager::retryCount = 0;
    FrontEnd::SetUp(*setup.store, setup.ads, setup.options, FrontEnd::Audio::SILENT);
    // Taken just before the load, so FollowSceneLoads sees a changed count and starts the first
    // scene.
    const int loadsBefore = engine.world.SceneLoadCount();
    engine.world.LoadScene(SceneOf(setup.scene));
    FollowSceneLoads(loadsBefore);
}

HeadlessRun::HeadlessRun(int stageNo, const StageLayout* customMap, std::uint64_t seed,
                         engine::KeyValueStore* store)
    : HeadlessRun(StageSetup(stageNo, customMap, seed, store)) {}

HeadlessRun::~HeadlessRun() {
    // The game's globals are cleared before the reset, so none is left pointing at this run's map
    // or at a GameManager of the world being reset.
    GameManager::customMap = nullptr;
    Util::gm = nullptr;
    Common::gm = nullptr;
    engine::Engine::Get().store = nullptr;
    engine::Engine::Get().ads = nullptr;
    engine::Engine::Reset(true);
}

GameManager* HeadlessRun::Gm() const {
    auto& world = engine::Engine::Get().world;
    // The scene name is checked first, so a GameManager is not looked for in other scenes.
    if (world.ActiveSceneName() != GAME_MAIN_SCENE) {
        return nullptr;
    }
    engine::SceneObject* obj = world.Find("GameManager");
    return obj != nullptr ? obj->GetComponent<GameManager>() : nullptr;
}

const std::string& HeadlessRun::SceneName() const {
    return engine::Engine::Get().world.ActiveSceneName();
}

std::vector<std::string> HeadlessRun::ShownPanels() const {
    std::vector<std::string> names;
    for (const auto& obj : engine::Engine::Get().world.Objects()) {
        // Objects waiting to be destroyed are still listed by the world and must be skipped, as
        // must canvases hidden through a parent.
        if (obj->IsPendingDestroy() || !obj->ActiveInHierarchy() ||
            obj->GetComponent<engine::Canvas>() == nullptr) {
            continue;
        }
        std::string name = obj->name;
        if (!name.empty()) {
            // The cast matters because tolower is undefined for negative char values.
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        }
        names.push_back(name);
    }
    return names;
}

void HeadlessRun::FollowSceneLoads(int loadsBefore) {
    auto& world = engine::Engine::Get().world;
    // StartPending may itself load a scene, so the count is compared again each round. Boot going
    // on to the title takes two rounds. With no load the loop does nothing and held keeps its
    // state.
    for (int i = 0; i < MAX_CHAINED_LOADS && world.SceneLoadCount() != loadsBefore; ++i) {
        loadsBefore = world.SceneLoadCount();
        // The new scene's buttons start released; keys still held press them again next frame.
        held = HeldKeys{};
        if (world.ActiveSceneName() == GAME_MAIN_SCENE) {
            ++attempt;
        }
        world.StartPending();
    }
}

void HeadlessRun::Apply(const UiAction& action) {
    // The count is read before the action, so a scene loaded by a button press is noticed and
    // started at once.
    const int loadsBefore = engine::Engine::Get().world.SceneLoadCount();
    driver.Apply(action);
    FollowSceneLoads(loadsBefore);
}

void HeadlessRun::StepFrame(const HeldKeys& keys) {
    // Outside the play scene the keys are ignored and held stays as it is.
    if (GameManager* gm = Gm()) {
        Toggle(keys.left, held.left, *gm, &GameManager::PushLeftButton, &GameManager::ReleaseLeftButton);
        Toggle(keys.right, held.right, *gm, &GameManager::PushRightButton, &GameManager::ReleaseRightButton);
        Toggle(keys.jump, held.jump, *gm, &GameManager::PushJumpButton, &GameManager::ReleaseJumpButton);
        Toggle(keys.punch, held.punch, *gm, &GameManager::PushPunchButton, &GameManager::ReleasePunchButton);
        Toggle(keys.makeBox, held.makeBox, *gm, &GameManager::PushMakeBoxButton,
               &GameManager::ReleaseMakeBoxButton);
    }
    // Read after the handlers and before the update, so the loads followed here are those made by
    // the step.
    const int loadsBefore = engine::Engine::Get().world.SceneLoadCount();
    runner.Step();
    ++frame;
    FollowSceneLoads(loadsBefore);
}
