/*
 * Tests the local ad service, whose time passes with each PumpEvents call, so that events can be
 * tied to exact pump numbers. Recorder creates an ad, lets its handlers write to events through
 * Note and starts loading; Pump then advances the service and the tests compare the noted lines.
 * Other tests cover ads destroyed early, ads that outlive their service, option names, and
 * delivery through the engine's Runner.
 */
#include "services/LocalAds.h"
#include "BuildSettings.h"
#include "engine/Engine.h"
#include "engine/Runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = LocalAds::Mode;

// Pumps the service and notes each event with the pump that delivered it ("45 loaded").
struct Recorder {
    LocalAds& ads;
    std::unique_ptr<engine::Ad> ad;
    std::vector<std::string> events;
    int pump = 0;

    Recorder(LocalAds& service, engine::AdKind kind, bool showWhenLoaded) : ads(service) {
        ad = kind == engine::AdKind::REWARDED ? ads.CreateRewardedAd(CB_AD_UNIT_REWARDED)
                                              : ads.CreateInterstitialAd(CB_AD_UNIT_INTERSTITIAL);
        // The handlers capture this, so a Recorder must stay where it was made. They are set
        // before LoadAd so that no event is missed.
        ad->onAdLoaded = [this, showWhenLoaded] {
            Note("loaded");
            if (showWhenLoaded) {
                ad->Show();
            }
        };
        ad->onAdFailedToLoad = [this] { Note("failed to load"); };
        ad->onAdOpening = [this] { Note("opening"); };
        ad->onAdFailedToShow = [this] { Note("failed to show"); };
        ad->onAdClosed = [this] { Note("closed"); };
        ad->onUserEarnedReward = [this] { Note("reward"); };
        ad->LoadAd(engine::AdRequest{});
    }
    void Note(const std::string& what) { events.push_back(std::to_string(pump) + " " + what); }
    void Pump(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the call, so the first pump is number 1.
            ++pump;
            ads.PumpEvents();
        }
    }
};

TEST(LocalAds, EveryModeGivesItsOwnEventsOnFixedSteps) {
    struct Case {
        Mode mode;
        engine::AdKind kind;
        std::vector<std::string> expected;
        bool stillLoaded = false; // loaded, but showing was refused
    };
    const auto R = engine::AdKind::REWARDED;
    const auto I = engine::AdKind::INTERSTITIAL;
    // Show is called in the loaded handler at pump 45, and opening follows at 46. The panel's time
    // counts from Show: 45 + 300 = 345 for a rewarded ad, 45 + 180 = 225 for an interstitial.
    const Case cases[] = {
        {Mode::OK, R, {"45 loaded", "46 opening", "345 reward", "345 closed"}},
        {Mode::OK, I, {"45 loaded", "46 opening", "225 closed"}},
        {Mode::FAIL_LOAD, R, {"45 failed to load"}},
        {Mode::FAIL_LOAD, I, {"45 failed to load"}},
        {Mode::FAIL_SHOW, R, {"45 loaded", "46 failed to show"}, true},
        {Mode::FAIL_SHOW, I, {"45 loaded", "46 failed to show"}, true},
        {Mode::NEVER_LOAD, R, {}},
        {Mode::NEVER_LOAD, I, {}},
    };
    for (const Case& c : cases) {
        LocalAds ads(c.mode);
        Recorder rec(ads, c.kind, true);
        rec.Pump(1000);
        EXPECT_EQ(rec.events, c.expected) << LocalAds::ModeName(c.mode);
        EXPECT_EQ(ads.Overlay(), nullptr);
        EXPECT_EQ(rec.ad->IsLoaded(), c.stillLoaded);
    }
}

TEST(LocalAds, ThePanelCountsDownWhileItShows) {
    LocalAds ads(Mode::OK);
    Recorder rec(ads, engine::AdKind::REWARDED, false);
    rec.Pump(45);
    ASSERT_TRUE(rec.ad->IsLoaded());
    EXPECT_EQ(ads.Overlay(), nullptr);
    rec.ad->Show();
    ASSERT_NE(ads.Overlay(), nullptr);
    EXPECT_EQ(ads.Overlay()->kind, engine::AdKind::REWARDED);
    EXPECT_EQ(ads.Overlay()->secondsLeft, 5);
    EXPECT_FLOAT_EQ(ads.Overlay()->progress, 0);
    // At 60 pumps a second, 300 - 61 = 239 are left, 3.98 seconds, and the count rounds up to 4.
    // After 238 more a single pump is left, which still reads 1.
    rec.Pump(61);
    EXPECT_EQ(ads.Overlay()->secondsLeft, 4);
    rec.Pump(238);
    EXPECT_EQ(ads.Overlay()->secondsLeft, 1);
    rec.Pump(1);
    EXPECT_EQ(ads.Overlay(), nullptr);
    EXPECT_EQ(rec.events.back(), "345 closed");
}

TEST(LocalAds, ClosingEarlyWithholdsTheRewardAndShowingTwiceFails) {
    LocalAds ads(Mode::OK);
    Recorder rec(ads, engine::AdKind::REWARDED, true);
    rec.Pump(100);
    // Neither call reports at once: both events come out at the next pump, 101, in the order of
    // the calls.
    ads.CloseOverlay();
    rec.ad->Show(); // already used up
    rec.Pump(1);
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"45 loaded", "46 opening", "101 closed", "101 failed to show"}));
}

TEST(LocalAds, ADestroyedAdSendsNothingMoreEvenFromItsOwnHandler) {
    LocalAds ads(Mode::OK);
    // Destroyed while loading: the late "loaded" never arrives.
    Recorder early(ads, engine::AdKind::REWARDED, true);
    early.Pump(10);
    early.ad->Destroy();
    early.Pump(100);
    EXPECT_TRUE(early.events.empty());
    // Destroyed and dropped by the handler of the event that is being delivered.
    Recorder late(ads, engine::AdKind::REWARDED, true);
    // The ad is dropped while its own handler runs. The closed event that would follow at the same
    // pump must not be sent.
    late.ad->onUserEarnedReward = [&late] {
        late.Note("reward");
        late.ad.reset();
    };
    late.Pump(400);
    // Still 45, although the service has been pumped 110 times before: loading time counts from
    // the ad's own LoadAd.
    EXPECT_EQ(late.events, (std::vector<std::string>{"45 loaded", "46 opening", "345 reward"}));
    EXPECT_EQ(ads.Overlay(), nullptr);
    // early still holds its ad object, but after Destroy it no longer counts as live.
    EXPECT_EQ(ads.LiveAdCount(), 0);
}

TEST(LocalAds, AdsOutliveTheirServiceSafely) {
    std::unique_ptr<engine::Ad> ad;
    {
        LocalAds ads(Mode::OK);
        ad = ads.CreateInterstitialAd("unit");
        ad->LoadAd({});
    }
    // The service is gone by now; the ad must report itself as not loaded and bear the calls
    // below.
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    ad->Destroy();
}

TEST(LocalAds, ModesParseFromTheirOptionNamesAndBadUnitsAreRefused) {
    for (const Mode m : {Mode::OK, Mode::FAIL_LOAD, Mode::FAIL_SHOW, Mode::NEVER_LOAD}) {
        EXPECT_EQ(LocalAds::ParseMode(LocalAds::ModeName(m)), m);
    }
    // Option names differ from the enumerator names, which are not accepted.
    EXPECT_FALSE(LocalAds::ParseMode("OK").has_value());
    LocalAds ads;
    EXPECT_THROW(ads.CreateRewardedAd(""), std::invalid_argument);
    EXPECT_NE(std::string(CB_AD_UNIT_REWARDED), std::string(CB_AD_UNIT_INTERSTITIAL));
}

TEST(LocalAds, TheRunnerDeliversEventsBetweenStepsAndDefersTheirSceneLoads) {
    engine::Engine::Reset();
    auto& e = engine::Engine::Get();
    // The first value is the loading time: loaded comes at the second pump, so the first Step only
    // initialises and the second runs the handler.
    LocalAds ads(Mode::OK, LocalAds::Timing{2, 10, 10});
    e.ads = &ads;
    int builds = 0;
    e.world.RegisterScene("Play", [&](engine::World&) { ++builds; });
    bool initialised = false;
    ads.Initialize([&](bool ok) { initialised = ok; });
    auto ad = ads.CreateInterstitialAd("unit");
    ad->onAdLoaded = [&] {
        e.world.LoadScene("Play");
        EXPECT_EQ(builds, 0) << "the load waits for the handler to return";
    };
    ad->LoadAd({});
    engine::Runner runner;
    runner.Step();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(builds, 0);
    runner.Step();
    EXPECT_EQ(builds, 1);
    e.ads = nullptr;
    engine::Engine::Reset();
}

} // namespace
