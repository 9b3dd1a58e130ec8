/*
 * Starts the game through its boot scene and checks where it lands and what it leaves behind. Boot
 * passes the options to the set-up, loads the scene and runs one frame; with a language in the
 * store the title follows at once, otherwise the language buttons wait for a click. The other
 * tests cover controllers that outlive a scene change, service failures that become flags on the
 * title, and the command-line options.
 */
#include "boot/BootScene.h"
#include "debug/DebugOverlay.h"
#include "support/TitleTestFixture.h"
#include "title/SaveKeys.h"

#include <thread>

namespace {

class BootSceneTest : public TitleTestFixture {
protected:
    // Options are handed over before the scene loads, so a language given there is already stored
    // when the boot scene looks for one. The title, once reached, needs a further frame before its
    // texts can be read.
    void Boot(const SceneOptions& options = {}) {
        GameSetup::SetUpGame(options);
        World().LoadScene(BootScene::NAME);
        Frames(1); // the controller's start-up
    }
    // Counts exact name matches, so a persistent object with a surviving copy gives 2.
    int ObjectsNamed(const std::string& name) {
        int n = 0;
        for (const auto& o : World().Objects()) {
            n += o->name == name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BootSceneTest, FirstStartWaitsForTheLanguageButtons) {
    struct Case {
        const char* button;
        int stored;
    };
    for (const Case c : {Case{"ButtonEnglish", 1}, Case{"ButtonJapanese", 2}}) {
        SCOPED_TRACE(c.button);
        // Clears what the previous round stored; otherwise the second language would skip the
        // buttons and go straight to the title.
        FreshCase();
        // Set to another value first, so that the 60 expected below can only come from the boot.
        engine::Engine::Get().platform.screen.targetFrameRate = 30;
        Boot();
        EXPECT_EQ(engine::Engine::Get().platform.screen.targetFrameRate, 60);
        Frames(5);
        EXPECT_EQ(World().ActiveSceneName(), BootScene::NAME);
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(store.GetInt(SaveKeys::LANGUAGE, 0), c.stored);
        EXPECT_EQ(World().ActiveSceneName(), TitleScene::NAME);
        Frames(1);
        ASSERT_NE(Title(), nullptr);
        EXPECT_EQ(TextOf("ButtonCredit"), c.stored == 2 ? "クレジット" : "Credit");
    }
}

TEST_F(BootSceneTest, LaterStartsGoStraightToTheTitle) {
    // 7 stands for a value that is no known language: it is shown as English but stays in the
    // store unchanged.
    for (const int language : {1, 2, 7}) {
        SCOPED_TRACE(language);
        FreshCase();
        store.SetInt(SaveKeys::LANGUAGE, language);
        Boot();
        EXPECT_EQ(World().ActiveSceneName(), TitleScene::NAME);
        Frames(1);
        // Any value but 2 shows English.
        EXPECT_EQ(TextOf("ButtonCredit"), language == 2 ? "クレジット" : "Credit");
        EXPECT_EQ(store.GetInt(SaveKeys::LANGUAGE, 0), language);
    }
}

TEST_F(BootSceneTest, PersistentControllersOutliveScenesAndCopiesRemoveThemselves) {
    store.SetInt(SaveKeys::LANGUAGE, 1);
    Boot();
    Frames(1);
    engine::AudioSource* music = MusicManager::audioSourceMusic;
    ASSERT_NE(music, nullptr);
    // Settings unlike a new source's usual ones, so the checks after the scene change would notice
    // if the source had been replaced or set up again.
    music->SetVolume(0.4f);
    music->SetMute(true);
    // A scene that brings its own copies: they remove themselves and change nothing.
    auto& world = World();
    engine::SceneObject* copy = world.CreateObject("MusicManager");
    world.AddComponent<engine::AudioSource>(copy);
    world.AddComponent<Musics>(copy);
    world.AddComponent<MusicManager>(copy);
    world.AddComponent<AnalyticsLogManager>(world.CreateObject("AnalyticsLogManager"));
    DebugOverlay::Create();
    world.EndFrame();
    world.LoadScene("GameMainScene");
    Frames(1);
    EXPECT_EQ(MusicManager::audioSourceMusic, music);
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
    EXPECT_TRUE(music->Mute());
    EXPECT_EQ(MusicPlaying(), MusicManager::musics->bgm1);
    for (const char* name : {"MusicManager", "SoundManager", "AnalyticsLogManager", "CanvasDebugManager"}) {
        EXPECT_EQ(ObjectsNamed(name), 1) << name;
    }
    // The debug canvas may be inactive, so the search has to include inactive objects. The static
    // pointer must still refer to the one that survived.
    EXPECT_EQ(DebugManager::canvasDebugManager, World().FindIncludingInactive("CanvasDebugManager"));
}

TEST_F(BootSceneTest, AnalyticsFailureReportedFromAnotherThreadChangesOnlyTheJapaneseQuestion) {
    // Declared outside the callback so that the test can join it; a std::thread destroyed while
    // still joinable ends the program.
    std::thread checker;
    analytics.check = [&checker](std::function<void(bool)> done) {
        // done is moved into the thread because the call that passed it in may return before the
        // thread runs.
        checker = std::thread([done = std::move(done)] { done(false); });
    };
    store.SetInt(SaveKeys::LANGUAGE, 2);
    Boot();
    // The join guarantees that the failure has been reported, and makes the flags set by the other
    // thread visible here, before they are read.
    checker.join();
    EXPECT_TRUE(TitleManager::errorAnalytics);
    EXPECT_FALSE(TitleManager::errorAds);
    ASSERT_EQ(errorLog.size(), 1u);
    EXPECT_NE(errorLog[0].find("analytics"), std::string::npos);
    Frames(1);
    EXPECT_TRUE(TextOf("TextClearDataConfirm").ends_with("初期化されます。）"));
    store.SetInt(SaveKeys::LANGUAGE, 1);
    // The flag is still set at this point, yet the English question keeps its usual ending; only
    // the Japanese one changes.
    Title()->ChangeLanguage();
    EXPECT_TRUE(TextOf("TextClearDataConfirm").ends_with("will also be initialized.)"));
}

TEST_F(BootSceneTest, ServiceStartUpFailuresBecomeFlags) {
    struct Case {
        bool checkThrows, adsThrow;
    };
    // One service fails per round, so each flag is also checked to stay false when the other
    // service is at fault.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        FreshCase();
        if (c.checkThrows) {
            analytics.check = [](std::function<void(bool)>) { throw std::runtime_error("no analytics"); };
        }
        ads.throwOnInitialize = c.adsThrow;
        store.SetInt(SaveKeys::LANGUAGE, 1);
        Boot();
        EXPECT_EQ(TitleManager::errorAnalytics, c.checkThrows);
        EXPECT_EQ(TitleManager::errorAds, c.adsThrow);
        EXPECT_EQ(World().ActiveSceneName(), TitleScene::NAME);
    }
}

TEST_F(BootSceneTest, AnalyticsFailuresNeverReachTheCaller) {
    analytics.throwOnLog = true;
    EXPECT_NO_THROW(AnalyticsLogManager::AnalyticsLog("credit", "Credit", 1));
    analytics.throwOnLog = false;
    AnalyticsLogManager::service = nullptr;
    EXPECT_NO_THROW(AnalyticsLogManager::AnalyticsLog("credit", "Credit", 1));
    AnalyticsLogManager::service = &analytics;
    // Logs once more with a working service. The single recorded event shows that logging recovers
    // and that the two failed calls left nothing behind.
    AnalyticsLogManager::AnalyticsLog("hint", "hint_Stage12_2", -1);
    EXPECT_EQ(analytics.events, (std::vector<RecordedEvent>{{"hint", "hint_Stage12_2", -1}}));
}

TEST(SceneOptions, LanguageAndDebugLogFromTheCommandLine) {
    struct Case {
        std::vector<const char*> args;
        GameSetup::OptionResult result;
        // 0 means that no language was chosen, which is also what a rejected value leaves.
        int language;
        bool debugLog;
        int next; // index after the option
    };
    using R = GameSetup::OptionResult;
    for (const Case& c :
         {Case{{"--lang", "ja"}, R::TAKEN, 2, false, 2}, Case{{"--lang=en"}, R::TAKEN, 1, false, 1},
          Case{{"--lang", "fr"}, R::BAD_VALUE, 0, false, 2}, Case{{"--lang"}, R::BAD_VALUE, 0, false, 0},
          Case{{"--debug-log"}, R::TAKEN, 0, true, 1},
          Case{{"--stage", "3"}, R::NOT_SCENE_OPTION, 0, false, 0}}) {
        SCOPED_TRACE(c.args[0]);
        SceneOptions options;
        std::string error;
        int i = 0;
        const auto result =
            GameSetup::ParseSceneOption(static_cast<int>(c.args.size()), c.args.data(), i, options, error);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(options.language, c.language);
        EXPECT_EQ(options.debugLog, c.debugLog);
        // An error text is expected for a bad value and for nothing else; an option that belongs
        // to someone else is no error.
        EXPECT_EQ(error.empty(), c.result != R::BAD_VALUE);
        if (c.result == R::TAKEN) {
            // The parser leaves i on the last word it used, so the caller's own loop step moves
            // past it: "--lang ja" ends with i at 1 and next at 2, "--lang=en" with 0 and 1.
            EXPECT_EQ(i + 1, c.next);
        }
    }
}

TEST_F(BootSceneTest, LanguageOptionIsStoredAsTheFirstChoice) {
    SceneOptions options;
    // With the store still empty, the option takes the place of the button click, so the title
    // comes up without waiting.
    options.language = 2;
    Boot(options);
    EXPECT_EQ(store.GetInt(SaveKeys::LANGUAGE, 0), 2);
    EXPECT_EQ(World().ActiveSceneName(), TitleScene::NAME);
}

} // namespace
