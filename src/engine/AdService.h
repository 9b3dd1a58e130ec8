#pragma once
// The outside video-ad service: initialisation, and rewarded and interstitial ad objects
// created for an ad unit identifier, loaded with a default request, shown and destroyed.
// Events never arrive in the middle of a frame: the service queues them and the Runner
// delivers them between fixed steps on the main thread (PumpEvents).

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdKind { REWARDED, INTERSTITIAL };

// A request without targeting options, all the game ever builds.
struct AdRequest {};

class Ad {
public:
    virtual ~Ad() = default;

    // Events; set before loading. The service copies a handler before calling it, so a
    // handler may destroy the ad object it belongs to.
    std::function<void()> onAdLoaded;
    std::function<void()> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdFailedToShow;
    std::function<void()> onAdClosed;
    std::function<void()> onUserEarnedReward; // rewarded ads only

    virtual AdKind Kind() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // May throw when the service cannot show anything at all.
    virtual void Show() = 0;
    // After this no event of the ad is delivered any more; the object may then be dropped.
    virtual void Destroy() = 0;
};

// What an ad service that draws its ad inside our window shows, for the back end to paint
// above everything else. A real phone ad SDK draws by itself and has none.
struct AdOverlay {
    AdKind kind = AdKind::INTERSTITIAL;
    int secondsLeft = 0; // the countdown shown on the panel, rounded up
    float progress = 0;  // 0 when it opens, 1 when it is done
};

class AdService {
public:
    virtual ~AdService() = default;
    // The callback is delivered by PumpEvents like every other event.
    virtual void Initialize(std::function<void(bool ok)> done) = 0;
    // May throw, as a real SDK may; callers catch.
    virtual std::unique_ptr<Ad> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitialAd(const std::string& adUnitId) = 0;
    // One fixed step of the service: advances its timers and delivers the events queued so far.
    virtual void PumpEvents() = 0;

    // The ad now covering the window, when this service draws it itself; null otherwise.
    virtual const AdOverlay* Overlay() const { return nullptr; }
    // The user closed the covering ad early (Escape, the panel's close mark).
    virtual void CloseOverlay() {}
};

} // namespace engine
