/*
 * Plays through the retry flow and checks when an interstitial is requested, shown, or passed
 * over. A scene that starts with five or more counted retries requests an ad; the next retry shows
 * it if it has loaded and otherwise reloads at once. Showing it resets the count and holds the
 * reload until the ad closes, fails, or the wait button is tapped. The last tests cover the final
 * stage, which does not count, and a scene left while its ad is loading.
 */
#include "flow/FlowFixture.h"

namespace {

using flow::Flow;
using Mode = LocalAds::Mode;

// Retry from the pause panel, as a user does.
void Retry(Flow& f) {
    f.Tap("ButtonPause");
    f.Tap("ButtonRetry");
}

TEST(Ads, RetriesOneToFiveReloadAtOnceAndTheSixthShowsALoadedInterstitial) {
    Flow f(7);
    for (int retry = 1; retry <= 5; ++retry) {
        const int loads = f.loads();
        EXPECT_EQ(f.gm().requestInterstitial, nullptr) << "no request before five retries: " << retry;
        Retry(f);
        EXPECT_EQ(f.loads(), loads + 1) << "retry " << retry << " reloads at once";
        EXPECT_EQ(GameManager::retryCount, retry);
        EXPECT_FALSE(GameManager::pause);
    }
    // The scene after the fifth retry asked for an interstitial; give it time to load.
    ASSERT_NE(f.gm().requestInterstitial, nullptr);
    // Loading takes 3 steps, so five are enough.
    f.Step(5);
    const int loads = f.loads();
    Retry(f);
    EXPECT_EQ(f.loads(), loads) << "the stage waits behind the ad";
    // The count is reset as the ad is shown, not when it closes.
    EXPECT_EQ(GameManager::retryCount, 0);
    EXPECT_TRUE(GameManager::pause);
    EXPECT_TRUE(f.Shown("CanvasRetryWait"));
    ASSERT_NE(f.ads.Overlay(), nullptr);
    EXPECT_EQ(f.ads.Overlay()->kind, engine::AdKind::INTERSTITIAL);
    f.Step(25); // the ad plays and closes
    EXPECT_EQ(f.loads(), loads + 1);
    EXPECT_FALSE(GameManager::pause);
    EXPECT_EQ(f.gm().requestInterstitial, nullptr);
    EXPECT_EQ(f.ads.LiveAdCount(), 0);
}

TEST(Ads, AnInterstitialNotYetLoadedLetsTheRetryThroughAndTheNextRetryTriesAgain) {
    // Starting at five retries makes the scene request its ad right away, without playing through
    // the first five.
    Flow f(7, Mode::NEVER_LOAD, 5);
    ASSERT_NE(f.gm().requestInterstitial, nullptr);
    int loads = f.loads();
    Retry(f);
    EXPECT_EQ(f.loads(), loads + 1);
    // Nothing was shown, so the count runs on from 5 to 6 instead of resetting, and the next start
    // still asks.
    EXPECT_EQ(GameManager::retryCount, 6);
    ASSERT_NE(f.gm().requestInterstitial, nullptr) << "asked again at the next start";
    f.ads.SetMode(Mode::OK);
    f.Reload(); // a fresh request under the working service
    f.Step(5);
    loads = f.loads();
    Retry(f);
    EXPECT_EQ(GameManager::retryCount, 0) << "retry 7 showed it";
    EXPECT_EQ(f.loads(), loads);
}

TEST(Ads, AFailedShowReloadsAtOnce) {
    Flow f(7, Mode::FAIL_SHOW, 5);
    f.Step(5);
    const int loads = f.loads();
    Retry(f);
    // The tap alone leaves the game paused; the reload comes with the failure event in the next
    // step.
    EXPECT_TRUE(GameManager::pause);
    f.Step(1); // the failure arrives between frames and reloads
    EXPECT_EQ(f.loads(), loads + 1);
    EXPECT_FALSE(GameManager::pause);
}

TEST(Ads, TheRetryWaitButtonUnlocksOnThePanels101stFrame) {
    Flow f(7, Mode::OK, 5);
    // Assigning in place keeps the engine's pointer to f.ads valid. The reload then makes the
    // scene send its request to the new service.
    f.ads = LocalAds(Mode::OK, LocalAds::Timing{3, 10000, 10000}); // an ad that never ends
    f.Reload();
    f.Step(5);
    Retry(f);
    ASSERT_TRUE(f.Shown("CanvasRetryWait"));
    // The button is still locked after 100 frames and opens on the next one.
    f.Step(100);
    EXPECT_FALSE(f.Clickable("ButtonRetryWait"));
    f.Step(1);
    ASSERT_TRUE(f.Clickable("ButtonRetryWait"));
    const int loads = f.loads();
    f.Tap("ButtonRetryWait");
    EXPECT_EQ(f.loads(), loads + 1);
    EXPECT_EQ(f.ads.Overlay(), nullptr) << "leaving destroyed the ad";
}

TEST(Ads, RetriesOnTheFinalStageAreNotCounted) {
    Flow f(21);
    // Eight passes go beyond the five retries that would bring a request on other stages.
    for (int i = 0; i < 8; ++i) {
        f.store().SetInt("STAGE_END_FIRST_CLEAR", 1); // so that it has a pause button
        f.Reload();
        Retry(f);
    }
    EXPECT_EQ(GameManager::retryCount, 0);
    EXPECT_EQ(f.gm().requestInterstitial, nullptr);
}

TEST(Ads, LateEventsAfterLeavingTheSceneDoNothing) {
    // Must come before the Flow, whose scene looks for its hint pictures as it is built.
    flow::AddHintPicture(9, 1);
    Flow f(9);
    f.Tap("ButtonPause");
    f.Tap("ButtonHintsMovie1");
    f.Tap("ButtonHintYes"); // the rewarded ad starts loading
    ASSERT_EQ(f.ads.LiveAdCount(), 1);
    // Opens the clear panel by hand, to leave the scene while the ad is still loading.
    f.gm().canvasClear->SetActive(true);
    f.Tap("ButtonNext");
    EXPECT_EQ(f.ads.LiveAdCount(), 0);
    // Loading and playing take 3 + 20 steps, so an event still on its way would have arrived
    // within 60.
    f.Step(60);
    EXPECT_EQ(f.store().GetInt("HINT_091", 0), 0);
    EXPECT_TRUE(f.analytics.events.empty());
    EXPECT_EQ(f.ads.Overlay(), nullptr);
}

} // namespace
