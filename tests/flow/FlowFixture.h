#pragma once
// The play scene on a tiny map, driven through its widgets by name, with the local ad service
// and a recording analytics service installed. Ads load after 3 steps and play for 20.

#include "boot/AnalyticsLogManager.h"
#include "boot/PersistentControllers.h"
#include "debug/DebugManager.h"
#include "engine/UiLayout.h"
#include "scene/HintWaitManager.h"
#include "services/LocalAds.h"
#include "support/StageFixture.h"
#include "title/TitleManager.h"
#include "title/TitleScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace flow {

struct Event {
    std::string contentType, itemId;
    std::int64_t value;
    friend bool operator==(const Event&, const Event&) = default;
};

class RecordingAnalytics : public engine::AnalyticsService {
public:
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void LogSelectContent(const std::string& type, const std::string& item, std::int64_t value) override {
        events.push_back({type, item, value});
    }
    std::vector<Event> events;
};

inline StageLayout TinyMap() {
    return test::ParseLayout(R"(
        0
        0
        0
        0
        0
        0
        0 0 0 0 9999 0 0 0 0 0 0 0 0 0 0 9800
        1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1)");
}

class Flow {
public:
    explicit Flow(int stageNo = 1, LocalAds::Mode mode = LocalAds::Mode::OK, int retryCount = 0)
        : ads(mode, LocalAds::Timing{3, 20, 20}) {
        // Statics that outlive scenes are set before the scene starts, as a real visit finds them.
        HintWaitManager::adLoad = false;
        TitleManager::changeSceneFlag = false;
        fixture = std::make_unique<test::StageFixture>(TinyMap(), stageNo);
        GameManager::retryCount = retryCount;
        auto& e = engine::Engine::Get();
        e.ads = &ads;
        AnalyticsLogManager::service = &analytics;
        e.world.RegisterScene(TitleScene::NAME, [](engine::World& w) { w.CreateObject("TitleMarker"); });
        PersistentControllers::Create();
        // The scene was built before the ads were installed; start it again as a player would.
        Reload();
    }
    ~Flow() {
        auto& e = engine::Engine::Get();
        e.ads = nullptr;
        AnalyticsLogManager::service = nullptr;
        fixture.reset();
        AnalyticsLogManager::ResetForTests();
        DebugManager::ResetForTests();
        TitleManager::changeSceneFlag = false;
        HintWaitManager::adLoad = false;
    }

    GameManager& gm() const { return fixture->gm(); }
    MemoryStore& store() { return fixture->store(); }
    test::StageFixture& stage() { return *fixture; }
    int loads() const { return engine::Engine::Get().world.SceneLoadCount(); }
    std::string scene() const { return engine::Engine::Get().world.ActiveSceneName(); }

    void Step(int n = 1) { fixture->Step(n); }

    // The widget must be shown and clickable, as under a finger.
    void Tap(const std::string& name) {
        auto& world = engine::Engine::Get().world;
        engine::SceneObject* obj = world.Find(name);
        ASSERT_NE(obj, nullptr) << name << " is not shown";
        auto* button = obj->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name << " is no button";
        ASSERT_TRUE(engine::IsButtonShown(*button) && button->interactable) << name << " cannot be tapped";
        const int before = world.SceneLoadCount();
        button->Tap();
        if (world.SceneLoadCount() != before) {
            world.StartPending();
        }
    }
    bool Shown(const std::string& name) const { return engine::Engine::Get().world.Find(name) != nullptr; }
    bool Clickable(const std::string& name) const {
        engine::SceneObject* obj = engine::Engine::Get().world.Find(name);
        auto* button = obj != nullptr ? obj->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && engine::IsButtonShown(*button) && button->interactable;
    }
    void Reload() {
        auto& world = engine::Engine::Get().world;
        world.LoadScene(GAME_MAIN_SCENE);
        world.StartPending();
    }

    LocalAds ads;
    RecordingAnalytics analytics;

private:
    std::unique_ptr<test::StageFixture> fixture;
};

// A picture registered under a hint name, so that the scene's hint arrays find it.
inline void AddHintPicture(int stageNo, int hintNo) {
    char name[32];
    std::snprintf(name, sizeof name, "hint.stage%02d.%d", stageNo, hintNo);
    auto& pictures = engine::Engine::Get().pictures;
    if (pictures.Find(name) == engine::NO_PICTURE) {
        pictures.Add(engine::Picture{name, 2, 2, std::vector<std::uint32_t>(4, 0xff00ff00u)});
    }
}

} // namespace flow
