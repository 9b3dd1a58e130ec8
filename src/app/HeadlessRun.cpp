#include "app/HeadlessRun.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "physics/Common.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "world/Util.h"

HeadlessRun::HeadlessRun(int stageNo, const StageLayout* customMap, std::uint64_t seed,
                         engine::KeyValueStore* store) {
    if (customMap != nullptr) {
        map = *customMap;
    }
    engine::Engine::Get().store = nullptr;
    engine::Engine::Reset(false);
    SoundManager::ResetForTests();
    MusicManager::ResetForTests();
    auto& engine = engine::Engine::Get();
    engine.store = store;
    engine.random.Seed(seed);
    GameManager::stageNo = stageNo;
    GameManager::customMap = customMap != nullptr ? &map : nullptr;
    GameManager::pause = false;
    GameManager::retryCount = 0;
    RegisterGameMainScene(engine.world);
    engine.world.LoadScene(GAME_MAIN_SCENE);
    engine.world.StartPending();
}

HeadlessRun::~HeadlessRun() {
    GameManager::customMap = nullptr;
    Util::gm = nullptr;
    Common::gm = nullptr;
    engine::Engine::Get().store = nullptr;
    engine::Engine::Reset(false);
}

GameManager* HeadlessRun::Gm() const {
    auto& world = engine::Engine::Get().world;
    if (world.ActiveSceneName() != GAME_MAIN_SCENE) {
        return nullptr;
    }
    engine::SceneObject* obj = world.Find("GameManager");
    return obj != nullptr ? obj->GetComponent<GameManager>() : nullptr;
}

namespace {

void Toggle(bool want, bool& have, GameManager& gm, void (GameManager::*press)(),
            void (GameManager::*release)()) {
    if (want != have) {
        have = want;
        (gm.*(want ? press : release))();
    }
}

} // namespace

void HeadlessRun::StepFrame(const HeldKeys& keys) {
    auto& world = engine::Engine::Get().world;
    if (GameManager* gm = Gm()) {
        Toggle(keys.left, held.left, *gm, &GameManager::PushLeftButton, &GameManager::ReleaseLeftButton);
        Toggle(keys.right, held.right, *gm, &GameManager::PushRightButton, &GameManager::ReleaseRightButton);
        Toggle(keys.jump, held.jump, *gm, &GameManager::PushJumpButton, &GameManager::ReleaseJumpButton);
        Toggle(keys.punch, held.punch, *gm, &GameManager::PushPunchButton, &GameManager::ReleasePunchButton);
        Toggle(keys.makeBox, held.makeBox, *gm, &GameManager::PushMakeBoxButton,
               &GameManager::ReleaseMakeBoxButton);
    }
    const int loadsBefore = world.SceneLoadCount();
    runner.Step();
    ++frame;
    if (world.SceneLoadCount() != loadsBefore) {
        world.StartPending();
        // The new scene's buttons start released; keys still held press them again next frame.
        held = HeldKeys{};
        ++attempt;
    }
}
