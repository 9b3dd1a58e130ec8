/*
 * Plugs recording doubles into the engine singleton and the managers' statics before each test,
 * then lets the test load the title scene, step it, click widgets by name and read back what the
 * doubles saw. The doubles are members of the fixture and the globals only point at them, so
 * TearDown has to clear those pointers before the members are destroyed. The usual order in a test
 * is StartTitle, Frames, then clicks and checks.
 */
#pragma once
// A fresh engine with a memory store, a recording mixer, a recording analytics service and a URL
// opener that only remembers, for driving the boot and title scenes through their widgets.

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "boot/AnalyticsLogManager.h"
#include "boot/GameSetup.h"
#include "boot/LanguageSettingManager.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"
#include "title/TitleManager.h"
#include "title/TitleScene.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct RecordedEvent {
    std::string contentType;
    std::string itemId;
    std::int64_t value;
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

// GoogleTest prints events through this operator when a comparison fails; it must stay in the same
// namespace as RecordedEvent to be found.
inline std::ostream& operator<<(std::ostream& os, const RecordedEvent& e) {
    return os << "(" << e.contentType << ", " << e.itemId << ", " << e.value << ")";
}

class RecordingAnalytics : public engine::AnalyticsService {
public:
    void CheckDependencies(std::function<void(bool)> done) override {
        // With no check set, success is reported at once, inside this call. A test can set check
        // to report false, or to keep done and call it later.
        if (check) {
            check(std::move(done));
        } else {
            done(true);
        }
    }
    void LogSelectContent(const std::string& contentType, const std::string& itemId,
                          std::int64_t value) override {
        // Throws before recording, so a failed log leaves events unchanged.
        if (throwOnLog) {
            throw std::runtime_error("analytics down");
        }
        events.push_back({contentType, itemId, value});
    }
    std::function<void(std::function<void(bool)>)> check; // how the start-up check answers
    bool throwOnLog = false;
    std::vector<RecordedEvent> events;
};

// An ad service that starts (or throws when asked to) and never has an ad.
class StubAds : public engine::AdService {
public:
    void Initialize(std::function<void(bool)> done) override {
        // The throw comes before done is called, so the caller sees an exception and no answer,
        // not an answer of false.
        if (throwOnInitialize) {
            throw std::runtime_error("ads down");
        }
        done(true);
    }
    std::unique_ptr<engine::Ad> CreateRewardedAd(const std::string&) override { return nullptr; }
    std::unique_ptr<engine::Ad> CreateInterstitialAd(const std::string&) override { return nullptr; }
    void PumpEvents() override {}
    bool throwOnInitialize = false;
};

// Remembers what each source was asked to play.
class RecordingSink : public engine::AudioSink {
public:
    void OnPlay(engine::AudioSource& source) override {
        // A second play of the same source replaces its entry here but still adds to plays: two
        // plays leave one clip in playing and a count of 2.
        playing[&source] = source.clip;
        ++plays[&source];
    }
    // Only a stop removes the entry. Clips never run out by themselves here, and a paused source
    // still counts as playing.
    void OnStop(engine::AudioSource& source) override { playing.erase(&source); }
    void OnPause(engine::AudioSource&) override {}
    void OnUnPause(engine::AudioSource&) override {}
    void OnOneShot(engine::AudioSource& source, engine::ClipId clip) override {
        oneShots[&source].push_back(clip);
    }
    void OnSettings(engine::AudioSource&) override {}
    bool IsPlaying(const engine::AudioSource& source) const override {
        // The map's key is a non-const pointer, hence the cast; the lookup only compares addresses
        // and does not modify the source.
        return playing.count(const_cast<engine::AudioSource*>(&source)) != 0;
    }
    std::map<engine::AudioSource*, engine::ClipId> playing;
    std::map<engine::AudioSource*, int> plays;
    std::map<engine::AudioSource*, std::vector<engine::ClipId>> oneShots;
};

class TitleTestFixture : public ::testing::Test {
protected:
    // Runs before each test and again from FreshCase. The wiring follows Reset so that it is
    // applied to the fresh engine, and the analytics service is set after ResetStatics, which
    // nulls it.
    void SetUp() override {
        ResetStatics();
        engine::Engine::Reset();
        auto& e = engine::Engine::Get();
        e.store = &store;
        e.audioSink = &sink;
        e.ads = &ads;
        e.platform.openUrl = [this](const std::string& url) {
            urls.push_back(url);
            return true;
        };
        e.platform.errorLogSink = [this](const std::string& line) { errorLog.push_back(line); };
        AnalyticsLogManager::service = &analytics;
        // The play scene is another subsystem's; a marker object is all the title needs to see.
        e.world.RegisterScene("GameMainScene",
                              [](engine::World& w) { w.CreateObject("GameMainSceneMarker"); });
    }

    // Detaches the doubles before Reset, so whatever is torn down there no longer finds pointers
    // into this fixture.
    void TearDown() override {
        ResetStatics();
        auto& e = engine::Engine::Get();
        e.store = nullptr;
        e.audioSink = nullptr;
        e.ads = nullptr;
        e.platform.openUrl = nullptr;
        e.platform.errorLogSink = nullptr;
        engine::Engine::Reset();
    }

    // These statics outlive a single test, so they are reset on both sides of each one; otherwise
    // a stage number or a counter could leak into the next test.
    static void ResetStatics() {
        TitleManager::ResetForTests();
        DebugManager::ResetForTests();
        MusicManager::ResetForTests();
        SoundManager::ResetForTests();
        AnalyticsLogManager::ResetForTests();
        AnalyticsLogManager::service = nullptr;
        LanguageSettingManager::ResetForTests();
        GameManager::stageNo = 1;
    }

    // A clean start for the next row of a table of cases.
    void FreshCase() {
        // TearDown comes first so the globals no longer point at the doubles while they are
        // replaced. Both calls are virtual, so a derived fixture's own SetUp runs again too.
        TearDown();
        store.DeleteAll();
        store.flushCount = 0;
        sink = RecordingSink{};
        analytics = RecordingAnalytics{};
        ads = StubAds{};
        urls.clear();
        errorLog.clear();
        SetUp();
    }

    engine::World& World() { return engine::Engine::Get().world; }

    // The game as the play command sets it up, then the title scene's first frame.
    void StartTitle(const SceneOptions& options = {}) {
        GameSetup::SetUpGame(options);
        World().LoadScene(TitleScene::NAME);
        // This step counts as the first frame: StartTitle followed by Frames(11) makes 12 steps in
        // all.
        World().Step();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            World().Step();
        }
    }

    // Looks the object up anew on each call, so no pointer is kept across a scene load; null when
    // the title scene is not there.
    TitleManager* Title() {
        auto* obj = World().Find("TitleManager");
        return obj != nullptr ? obj->GetComponent<TitleManager>() : nullptr;
    }

    engine::SceneObject* Shown(const std::string& name) { return World().Find(name); }
    bool IsShown(const std::string& name) { return Shown(name) != nullptr; }

    // A user can click only what is shown, clickable and enabled.
    bool Clickable(const std::string& name) {
        auto* obj = Shown(name);
        auto* button = obj != nullptr ? obj->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->interactable && button->enabled;
    }

    ::testing::AssertionResult Click(const std::string& name) {
        // Fails without pressing anything, so a test cannot trigger a handler that a user could
        // not reach.
        if (!Clickable(name)) {
            return ::testing::AssertionFailure() << name << " is not shown or not clickable";
        }
        auto* button = Shown(name)->GetComponent<engine::Button>();
        button->Press();
        button->Release();
        // A click ends the frame but does not step the world; a test that needs frame updates
        // calls Frames itself.
        World().EndFrame();
        return ::testing::AssertionSuccess();
    }

    void ClickTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) {
            // A failed ASSERT_TRUE leaves only this helper. The test is marked as failed, but the
            // caller carries on after the call.
            ASSERT_TRUE(Click(name));
        }
    }

    std::string TextOf(const std::string& name) {
        // Unlike Shown, this lookup includes inactive objects, so the text of a hidden widget can
        // be read. A missing one yields a placeholder that names it in the failure message.
        auto* obj = World().FindIncludingInactive(name);
        auto* text = obj != nullptr ? obj->GetComponentInChildren<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "<no text " + name + ">";
    }

    // Indexing creates an empty list for a source that has played no one-shot, so the result is
    // then empty. The caller gets a copy, which later sounds do not change.
    std::vector<engine::ClipId> SoundOneShots() { return sink.oneShots[SoundManager::audioSourceSound]; }
    engine::ClipId MusicPlaying() {
        auto it = sink.playing.find(MusicManager::audioSourceMusic);
        return it == sink.playing.end() ? engine::NO_CLIP : it->second;
    }

    MemoryStore store;
    RecordingSink sink;
    RecordingAnalytics analytics;
    StubAds ads;
    std::vector<std::string> urls;
    std::vector<std::string> errorLog;
};
