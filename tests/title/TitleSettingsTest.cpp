/*
 * Exercises the settings screen and what hangs off it: mutes, volume meters, language, data reset,
 * credits, links and the tap-counted debug overlay. OpenSettings carries a test from start-up
 * through the menu to the screen, so stored values have to be in place before it is called. After
 * a click the tests compare several views of the same state, namely the store, the audio sources,
 * the visible objects and the recorded analytics events. The link builders are also tested on
 * their own, without a scene.
 */
#include "support/TitleTestFixture.h"
#include "title/SaveKeys.h"
#include "title/TitleLinks.h"

#include <filesystem>

namespace {

class SettingsScreen : public TitleTestFixture {
protected:
    // A failed ASSERT leaves only this helper, not the calling test, so later failures in a test
    // may stem from a step in here.
    void OpenSettings() {
        StartTitle();
        Frames(11);
        ASSERT_TRUE(Click("ButtonScreenTap"));
        ASSERT_TRUE(Click("ButtonSetting"));
        ASSERT_TRUE(IsShown("CanvasSetting"));
        ASSERT_FALSE(IsShown("CanvasMenu"));
    }
    // Lit cells of a meter, counted from the lowest.
    int LitCells(const std::string& channel) {
        TitleManager* tm = Title();
        // A channel other than "Music" reads the sound meter.
        const auto& cells = channel == "Music" ? tm->imageMusicVolumes : tm->imageSoundVolumes;
        int lit = 0;
        for (auto* cell : cells) {
            // Picture 0 is the lit one. The sum does not look at which cells are lit, only at how
            // many.
            lit += cell->picture == tm->volumeSprites[0] ? 1 : 0;
        }
        return lit;
    }
    // Builds names such as ButtonMusicVolume3 from the channel and level. A result of 0 means the
    // meter is locked, 5 that it is fully usable.
    int ClickableMeterButtons(const std::string& channel) {
        int n = 0;
        for (int level = 1; level <= 5; ++level) {
            n += Clickable("Button" + channel + "Volume" + std::to_string(level)) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SettingsScreen, MutingMusicLocksItsMeterWhichKeepsShowingTheLevel) {
    store.SetInt(SaveKeys::MUSIC_VOLUME, 3);
    OpenSettings();
    EXPECT_TRUE(Click("ButtonMusic"));
    EXPECT_EQ(store.GetInt(SaveKeys::MUSIC_MUTE, 0), 1);
    EXPECT_TRUE(MusicManager::audioSourceMusic->Mute());
    EXPECT_FALSE(IsShown("ButtonMusic"));
    EXPECT_TRUE(IsShown("ButtonMusicMute"));
    // Muting takes the clicks away from the five music cells but leaves the sound meter usable,
    // and the stored level 3 stays visible.
    EXPECT_EQ(ClickableMeterButtons("Music"), 0);
    EXPECT_EQ(ClickableMeterButtons("Sound"), 5);
    EXPECT_EQ(LitCells("Music"), 3);
    EXPECT_TRUE(Click("ButtonMusicMute"));
    // The fallback passed here is the opposite of the expected value, so a key missing from the
    // store fails the check instead of passing by default. Other reads in these tests do the same.
    EXPECT_EQ(store.GetInt(SaveKeys::MUSIC_MUTE, 1), 0);
    EXPECT_FALSE(MusicManager::audioSourceMusic->Mute());
    EXPECT_EQ(ClickableMeterButtons("Music"), 5);
    EXPECT_EQ(LitCells("Music"), 3);
}

TEST_F(SettingsScreen, StoredMutesApplyWhenTheTitleStarts) {
    // Only one channel is muted, which also shows that the stored flags are applied separately.
    store.SetInt(SaveKeys::SOUND_MUTE, 1);
    OpenSettings();
    EXPECT_TRUE(SoundManager::audioSourceSound->Mute());
    EXPECT_FALSE(MusicManager::audioSourceMusic->Mute());
    EXPECT_TRUE(IsShown("ButtonSoundMute"));
    EXPECT_FALSE(IsShown("ButtonSound"));
    EXPECT_EQ(ClickableMeterButtons("Sound"), 0);
}

TEST_F(SettingsScreen, SoundUpStopsAtFiveAndEveryChangePlaysTheTestSoundOnce) {
    OpenSettings();
    // At the default level 5 up changes nothing, not even the store.
    EXPECT_TRUE(Click("ButtonSoundVolumeUp"));
    EXPECT_FALSE(store.HasKey(SaveKeys::SOUND_VOLUME));
    EXPECT_TRUE(SoundOneShots().empty());

    // One step down stores 4, and the source gets a fifth of the level per step: 4 / 5 = 0.8. The
    // step back up stores 5 and gives 1.0.
    EXPECT_TRUE(Click("ButtonSoundVolumeDown"));
    EXPECT_EQ(store.GetInt(SaveKeys::SOUND_VOLUME, 0), 4);
    EXPECT_FLOAT_EQ(SoundManager::audioSourceSound->Volume(), 0.8f);
    EXPECT_TRUE(Click("ButtonSoundVolumeUp"));
    EXPECT_EQ(store.GetInt(SaveKeys::SOUND_VOLUME, 0), 5);
    EXPECT_FLOAT_EQ(SoundManager::audioSourceSound->Volume(), 1.0f);
    // Parentheses select the count-and-value constructor: two copies of the clip, one for each
    // real change. The earlier click at level 5 must have added none.
    EXPECT_EQ(SoundOneShots(), std::vector<engine::ClipId>(2, SoundManager::sounds->soundTest));
    EXPECT_EQ(LitCells("Sound"), 5);
}

TEST_F(SettingsScreen, MeterCellsSetTheirLevelAndDownStopsAtZero) {
    OpenSettings();
    // A cell sets its own level directly, from 5 to 2 in one click, which gives the source 2 / 5 =
    // 0.4.
    EXPECT_TRUE(Click("ButtonMusicVolume2"));
    EXPECT_EQ(store.GetInt(SaveKeys::MUSIC_VOLUME, 0), 2);
    EXPECT_FLOAT_EQ(MusicManager::audioSourceMusic->Volume(), 0.4f);
    EXPECT_EQ(LitCells("Music"), 2);
    // From level 2 the first two clicks reach 0 and the third must leave it there instead of
    // storing -1.
    ClickTimes("ButtonMusicVolumeDown", 3);
    EXPECT_EQ(store.GetInt(SaveKeys::MUSIC_VOLUME, 5), 0);
    EXPECT_FLOAT_EQ(MusicManager::audioSourceMusic->Volume(), 0.0f);
    EXPECT_EQ(LitCells("Music"), 0);
    EXPECT_TRUE(Click("ButtonSoundVolume1"));
    // The music clicks above played no one-shot; the single entry belongs to the sound cell.
    EXPECT_EQ(SoundOneShots(), std::vector<engine::ClipId>{SoundManager::sounds->soundTest});
}

TEST_F(SettingsScreen, StoredVolumeOutsideTheRangeKeepsTheSourceVolume) {
    struct Case {
        int stored;
        int lit;
        int afterUp; // what the up button stores
    };
    // A stored 9 lights all five cells, and up leaves it alone because it is already past the top.
    // A stored -1 lights none, and up takes it one step to 0.
    for (const Case c : {Case{9, 5, 9}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.stored);
        FreshCase();
        store.SetInt(SaveKeys::MUSIC_VOLUME, c.stored);
        // The set-up is done by hand instead of through StartTitle, so that the source can be
        // given a volume before the title scene loads. If the title applied the stored level or
        // the default, 0.6 would be lost.
        GameSetup::SetUpGame({});
        MusicManager::audioSourceMusic->SetVolume(0.6f);
        World().LoadScene(TitleScene::NAME);
        Frames(1);
        EXPECT_FLOAT_EQ(MusicManager::audioSourceMusic->Volume(), 0.6f);
        // The tap button is enabled at count 10: the frame above handled count 0 and these handle
        // 1 to 10.
        Frames(10);
        ASSERT_TRUE(Click("ButtonScreenTap"));
        ASSERT_TRUE(Click("ButtonSetting"));
        EXPECT_EQ(LitCells("Music"), c.lit);
        EXPECT_TRUE(Click("ButtonMusicVolumeUp"));
        EXPECT_EQ(store.GetInt(SaveKeys::MUSIC_VOLUME, 5), c.afterUp);
    }
}

TEST_F(SettingsScreen, DataResetKeepsExactlyTheFiveSettings) {
    // Three of the five settings are stored with values other than their defaults; SOUND_MUTE and
    // MUSIC_VOLUME are left out so that the reset has to fill them in. The remaining keys are
    // progress and must vanish.
    store.SetInt(SaveKeys::MUSIC_MUTE, 1);
    store.SetInt(SaveKeys::SOUND_VOLUME, 2);
    store.SetInt(SaveKeys::LANGUAGE, 2);
    store.SetInt(SaveKeys::CLEAR_STAGE_NO, 15);
    store.SetInt(SaveKeys::LAST_PLAY_STAGE_NO, 20);
    store.SetInt(SaveKeys::StageFirstClear(3), 1);
    store.SetInt(SaveKeys::STAGE_END_FIRST_CLEAR, 1);
    store.SetInt(SaveKeys::Hint(1, 1), 1);
    OpenSettings();
    EXPECT_EQ(Title()->TitleVersion(), 2);
    EXPECT_EQ(MusicPlaying(), MusicManager::musics->bgm2);
    ASSERT_TRUE(Click("ButtonClearData"));
    ASSERT_TRUE(IsShown("CanvasClearDataConfirm"));
    const int flushes = store.flushCount;
    ASSERT_TRUE(Click("ButtonClearDataYes"));

    // Comparing the whole store catches a progress key that survived as well as a setting that was
    // lost. The stored 1, 2 and 2 are kept, while the absent mute and volume appear as 0 and 5.
    const std::map<std::string, std::int32_t> expected{
        {"LANGUAGE", 2}, {"MUSIC_MUTE", 1}, {"SOUND_MUTE", 0}, {"MUSIC_VOLUME", 5}, {"SOUND_VOLUME", 2}};
    EXPECT_EQ(store.Values(), expected);
    EXPECT_GT(store.flushCount, flushes);
    EXPECT_EQ(analytics.events, (std::vector<RecordedEvent>{{"init_data", "InitData", 1}}));
    // The title follows the erased progress at once: last stage 20 had given version 2 and the
    // second track, and without it version 1 and the first track return.
    EXPECT_EQ(Title()->TitleVersion(), 1);
    EXPECT_EQ(MusicPlaying(), MusicManager::musics->bgm1);
    EXPECT_TRUE(TitleManager::changeSceneFlag);
    EXPECT_FALSE(IsShown("CanvasClearDataConfirm"));
    EXPECT_TRUE(IsShown("CanvasClearDataOK"));
    // The Japanese text shows that the language setting survived the reset in the running title
    // too.
    EXPECT_EQ(TextOf("TextClearDataOK"), "データを初期化しました。");
    ASSERT_TRUE(Click("ButtonClearDataOK"));
    ASSERT_TRUE(Click("ButtonCloseSetting"));
    EXPECT_TRUE(IsShown("CanvasMenu"));
    EXPECT_TRUE(Clickable("ButtonStage01"));
    EXPECT_FALSE(Clickable("ButtonStage02"));
    EXPECT_FALSE(IsShown("ButtonStageEnd"));
}

TEST_F(SettingsScreen, DataResetWritesAbsentSettingsWithTheirDefaults) {
    store.SetInt(SaveKeys::CLEAR_STAGE_NO, 4);
    OpenSettings();
    ASSERT_TRUE(Click("ButtonClearData"));
    ASSERT_TRUE(Click("ButtonClearDataYes"));
    // No setting was stored here, so all five come from the defaults, and the cleared-stage key is
    // gone.
    const std::map<std::string, std::int32_t> expected{
        {"LANGUAGE", 0}, {"MUSIC_MUTE", 0}, {"SOUND_MUTE", 0}, {"MUSIC_VOLUME", 5}, {"SOUND_VOLUME", 5}};
    EXPECT_EQ(store.Values(), expected);
}

TEST_F(SettingsScreen, NoKeepsEverything) {
    store.SetInt(SaveKeys::CLEAR_STAGE_NO, 4);
    OpenSettings();
    ASSERT_TRUE(Click("ButtonClearData"));
    ASSERT_TRUE(Click("ButtonClearDataNo"));
    EXPECT_FALSE(IsShown("CanvasClearDataConfirm"));
    EXPECT_EQ(store.GetInt(SaveKeys::CLEAR_STAGE_NO, 0), 4);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(SettingsScreen, EnglishAfterJapaneseSwitchesEveryLabelAtOnce) {
    OpenSettings();
    // Japanese is chosen first so that the English half below has to replace text that is really
    // different.
    ASSERT_TRUE(Click("ButtonJapanese"));
    EXPECT_EQ(store.GetInt(SaveKeys::LANGUAGE, 0), 2);
    // Each entry holds the English text first and the Japanese second. Some of these objects
    // belong to dialogs that are closed at this point, so a language change has to reach them
    // before they are opened.
    const std::map<std::string, std::pair<std::string, std::string>> labels{
        {"ButtonPrivacyPolicy", {"Privacy Policy", "プライバシーポリシー"}},
        {"ButtonClearData", {"Data Initialize", "データ初期化"}},
        {"ButtonCredit", {"Credit", "クレジット"}},
        {"ButtonClearDataYes", {"Yes", "はい"}},
        {"ButtonClearDataNo", {"No", "いいえ"}},
        {"TextClearDataOK", {"Data has been initialized.", "データを初期化しました。"}},
        {"ButtonTwitter", {"Author Twitter", "作者 Twitter"}},
        {"ButtonReview", {"Review", "レビューする"}},
        {"ButtonOtherGames", {"Other Games", "他のゲーム"}},
        {"TextClearDataConfirm",
         {"Initialize the stage clear data.\nAre you sure?\n(The opening status of hints\n   will also be "
          "initialized.)",
          "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒントの開放状況も初期化されます）"}},
    };
    for (const auto& [name, texts] : labels) {
        EXPECT_EQ(TextOf(name), texts.second) << name;
    }
    TitleManager* tm = Title();
    // The chosen language's button takes the lighter colour and the other the greyer one; the
    // English half expects them swapped.
    EXPECT_EQ(tm->imageButtonJapanese->color, engine::Color::FromBytes(255, 224, 182));
    EXPECT_EQ(tm->imageButtonEnglish->color, engine::Color::FromBytes(183, 163, 163));
    // The credit screen is closed here, so the headers' own active flags are read. The credits
    // test looks at them on the open screen.
    EXPECT_TRUE(tm->TextCreditHeaderJ->active);
    EXPECT_FALSE(tm->TextCreditHeaderE->active);

    ASSERT_TRUE(Click("ButtonEnglish"));
    EXPECT_EQ(store.GetInt(SaveKeys::LANGUAGE, 0), 1);
    for (const auto& [name, texts] : labels) {
        EXPECT_EQ(TextOf(name), texts.first) << name;
    }
    EXPECT_EQ(tm->imageButtonEnglish->color, engine::Color::FromBytes(255, 224, 182));
    EXPECT_EQ(tm->imageButtonJapanese->color, engine::Color::FromBytes(183, 163, 163));
    EXPECT_FALSE(tm->TextCreditHeaderJ->active);
    EXPECT_TRUE(tm->TextCreditHeaderE->active);
}

TEST_F(SettingsScreen, JapaneseQuestionCarriesTheServicesStartUpState) {
    struct Case {
        bool errorAnalytics, errorAds;
        const char* lastLine;
    };
    // The two flags change the last line independently. An analytics error adds a full stop before
    // the closing bracket, an ads error drops the particle after the word for hints, and with both
    // set both changes appear.
    for (const Case c : {Case{false, false, "（ヒントの開放状況も初期化されます）"},
                         Case{true, false, "（ヒントの開放状況も初期化されます。）"},
                         Case{false, true, "（ヒント開放状況も初期化されます）"},
                         Case{true, true, "（ヒント開放状況も初期化されます。）"}}) {
        SCOPED_TRACE(c.lastLine);
        FreshCase();
        store.SetInt(SaveKeys::LANGUAGE, 2);
        // Set after FreshCase and before StartTitle, so that each case's flags are in place when
        // the title builds its text.
        TitleManager::errorAnalytics = c.errorAnalytics;
        TitleManager::errorAds = c.errorAds;
        StartTitle();
        EXPECT_EQ(TextOf("TextClearDataConfirm"),
                  std::string("ステージのクリアデータを初期化します。\nよろしいですか？\n") + c.lastLine);
        // The new language is written to the store first, because ChangeLanguage takes no
        // argument. The English question must read the same in all four cases.
        store.SetInt(SaveKeys::LANGUAGE, 1);
        Title()->ChangeLanguage();
        EXPECT_EQ(TextOf("TextClearDataConfirm"),
                  "Initialize the stage clear data.\nAre you sure?\n(The opening "
                  "status of hints\n   will also be initialized.)");
    }
}

TEST_F(SettingsScreen, CreditsFollowTheLanguageOnlyInTheHeader) {
    store.SetInt(SaveKeys::LANGUAGE, 2);
    OpenSettings();
    ASSERT_TRUE(Click("ButtonCredit"));
    EXPECT_EQ(analytics.events, (std::vector<RecordedEvent>{{"credit", "Credit", 1}}));
    EXPECT_TRUE(IsShown("CanvasCredit"));
    EXPECT_FALSE(IsShown("CanvasSetting"));
    EXPECT_TRUE(IsShown("TextCreditHeaderJ"));
    EXPECT_FALSE(IsShown("TextCreditHeaderE"));
    // The body is searched for names instead of being compared as a whole, so its wording and
    // layout can change without breaking the test.
    const std::string body = TextOf("TextCreditBody");
    for (const char* name : {"Cratebound", "SDL2", "SDL2_ttf", "SDL2_mixer", "SQLite", "fontconfig",
                             "IPA Gothic", "GoogleTest", "Google Benchmark"}) {
        EXPECT_NE(body.find(name), std::string::npos) << name;
    }
    ASSERT_TRUE(Click("ButtonCloseCredit"));
    EXPECT_TRUE(IsShown("CanvasSetting"));
}

TEST_F(SettingsScreen, ClosingTheSettingsFlushesTheStore) {
    OpenSettings();
    const int flushes = store.flushCount;
    ASSERT_TRUE(Click("ButtonCloseSetting"));
    // Exactly one flush, which is stricter than the data reset test, where a higher count is
    // enough.
    EXPECT_EQ(store.flushCount, flushes + 1);
    EXPECT_TRUE(IsShown("CanvasMenu"));
}

TEST_F(SettingsScreen, LinksReportThenOpenTheirPagesAndReviewDoesNothing) {
    OpenSettings();
    ASSERT_TRUE(Click("ButtonTwitter"));
    ASSERT_TRUE(Click("ButtonPrivacyPolicy"));
    ASSERT_TRUE(Click("ButtonOtherGames"));
    // The click is accepted, yet it adds neither an event nor an address: four taps leave three
    // entries in each list.
    ASSERT_TRUE(Click("ButtonReview"));
    EXPECT_EQ(analytics.events, (std::vector<RecordedEvent>{{"twitter", "Twitter", 1},
                                                            {"privacy_policy", "PrivacyPolicy", 1},
                                                            {"other_games", "OtherGames", 1}}));
    EXPECT_EQ(urls, (std::vector<std::string>{TitleLinks::AuthorPage(), TitleLinks::PrivacyPolicy(),
                                              TitleLinks::OtherGames()}));
}

TEST(TitleLinks, AddressesAreMadeFromTheSettings) {
    // A base with a trailing slash and one without give the same form, with no doubled slash. In
    // the second call the space, &, = and # become %20, %26, %3D and %23.
    EXPECT_EQ(TitleLinks::OtherGamesOn("https://store.example/", "Maker"),
              "https://store.example/store/apps/dev?id=Maker");
    // An identifier cannot add a query key or a fragment.
    EXPECT_EQ(TitleLinks::OtherGamesOn("https://store.example", "a b&c=d#e"),
              "https://store.example/store/apps/dev?id=a%20b%26c%3Dd%23e");
    // The web address given here wins over both local paths.
    EXPECT_EQ(TitleLinks::PrivacyPolicyOn("https://maker.example/", "/none", "/src"),
              "https://maker.example/privacy_policy/");
    EXPECT_EQ(TitleLinks::PrivacyPolicyOn("", "/no/such/page.html", "/src/page.html"),
              "file:///src/page.html");
}

TEST(TitleLinks, TheLocalPrivacyPageShipsWithTheGame) {
    // Looks in the directory named by CB_SOURCE_DIR, so that tree has to be present when the test
    // runs.
    const std::filesystem::path page =
        std::filesystem::path(CB_SOURCE_DIR) / "data/privacy_policy/index.html";
    ASSERT_TRUE(std::filesystem::exists(page));
}

} // namespace

namespace {

class DebugUnlock : public SettingsScreen {
protected:
    // A null pointer counts as not shown, so a panel can be asked about before it exists.
    bool PanelShown(engine::SceneObject* panel) { return panel != nullptr && panel->ActiveInHierarchy(); }
};

TEST_F(DebugUnlock, TapCountsStepTheOverlayThroughItsPanels) {
    OpenSettings();
    // One tap short of the first threshold: nothing may be switched on or reported yet, so the
    // next tap is the one that unlocks.
    ClickTimes("ButtonDebugMode", DebugManager::DEBUG_MODE_FIRST_TAP_COUNT - 1);
    EXPECT_FALSE(DebugManager::debugMode);
    EXPECT_TRUE(analytics.events.empty());
    ASSERT_TRUE(Click("ButtonDebugMode"));
    EXPECT_TRUE(DebugManager::debugMode);
    EXPECT_TRUE(DebugManager::showDebug);
    EXPECT_EQ(DebugManager::countDebugModeNecessary, DebugManager::DEBUG_MODE_NEXT_TAP_COUNT);
    EXPECT_TRUE(PanelShown(DebugManager::panelDebug));
    EXPECT_FALSE(PanelShown(DebugManager::panelInfo));
    EXPECT_FALSE(PanelShown(DebugManager::panelLog));

    struct Step {
        bool debug, info, log, mode;
    };
    // The first unlock showed the debug panel alone. Each further round of taps moves one step:
    // debug with info, debug with log, everything off together with debug mode, and then debug
    // alone again, which closes the cycle of four.
    for (const Step s : {Step{true, true, false, true}, Step{true, false, true, true},
                         Step{false, false, false, false}, Step{true, false, false, true}}) {
        ClickTimes("ButtonDebugMode", DebugManager::DEBUG_MODE_NEXT_TAP_COUNT);
        EXPECT_EQ(PanelShown(DebugManager::panelDebug), s.debug);
        EXPECT_EQ(PanelShown(DebugManager::panelInfo), s.info);
        EXPECT_EQ(PanelShown(DebugManager::panelLog), s.log);
        EXPECT_EQ(DebugManager::debugMode, s.mode);
    }
    // One event for the first unlock and one for each of the four steps, including the step that
    // turns the overlay off.
    EXPECT_EQ(analytics.events, std::vector<RecordedEvent>(5, RecordedEvent{"debug_mode", "DebugMode", 1}));
}

TEST_F(DebugUnlock, ClosingADataResetDialogStartsTheCountAgain) {
    OpenSettings();
    ClickTimes("ButtonDebugMode", DebugManager::DEBUG_MODE_FIRST_TAP_COUNT - 1);
    ASSERT_TRUE(Click("ButtonClearData"));
    ASSERT_TRUE(Click("ButtonClearDataNo"));
    // If the earlier taps still counted, this one would complete the first threshold. Instead it
    // must be number 1 of a new count.
    ASSERT_TRUE(Click("ButtonDebugMode"));
    EXPECT_FALSE(DebugManager::showDebug);
    EXPECT_EQ(DebugManager::countDebugMode, 1);
}

TEST_F(DebugUnlock, FirstUnlockWritesItsLogLineWhenTheLogIsOn) {
    SceneOptions options;
    options.debugLog = true;
    // OpenSettings starts the title without options, so the same path is walked by hand here to
    // have the log switched on.
    StartTitle(options);
    Frames(11);
    ASSERT_TRUE(Click("ButtonScreenTap")); // logs the menu-opening count "1"
    ASSERT_TRUE(Click("ButtonSetting"));
    ClickTimes("ButtonDebugMode", DebugManager::DEBUG_MODE_FIRST_TAP_COUNT);
    EXPECT_EQ(DebugManager::countLog, 2);
    // Only the end of the line is compared, because the text before the separator is not part of
    // what is tested.
    EXPECT_TRUE(DebugManager::stringLogArray[0].ends_with(" : 1"));
    EXPECT_TRUE(DebugManager::stringLogArray[1].ends_with(" : DebugMode 開始"));
}

} // namespace

namespace {

TEST_F(SettingsScreen, ALinkThatCannotOpenIsLoggedNotHidden) {
    // Stands in for a platform that cannot open the address. The tap must then leave one error
    // line naming that address and keep the settings on screen.
    engine::Engine::Get().platform.openUrl = [](const std::string&) { return false; };
    OpenSettings();
    ASSERT_TRUE(Click("ButtonOtherGames"));
    ASSERT_EQ(errorLog.size(), 1u);
    EXPECT_NE(errorLog[0].find(TitleLinks::OtherGames()), std::string::npos);
    EXPECT_TRUE(IsShown("CanvasSetting"));
}

} // namespace
