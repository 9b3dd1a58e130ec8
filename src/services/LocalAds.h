#pragma once
// The desktop's ad service: no network, our own full-screen panel standing in for a video.
// Everything is counted in pumped steps (60 a second), never wall time, so a run with the
// same inputs always sees the same events on the same frames. The mode picks which path the
// game sees: every ad loads and plays, loading fails, showing fails, or loading never ends.

#include "engine/AdService.h"

#include <memory>
#include <optional>
#include <string>

struct LocalAdsTiming {
    int loadDelaySteps = 45;    // about 0.75 s, as a quick network would take
    int rewardedSteps = 5 * 60; // the rewarded "video"
    int interstitialSteps = 3 * 60;
};

class LocalAds : public engine::AdService {
public:
    enum class Mode { OK, FAIL_LOAD, FAIL_SHOW, NEVER_LOAD };
    // The names of the --ads option: ok, fail-load, fail-show, never-load.
    static std::optional<Mode> ParseMode(const std::string& name);
    static const char* ModeName(Mode mode);

    using Timing = LocalAdsTiming;

    explicit LocalAds(Mode mode = Mode::OK, Timing timing = Timing{});
    ~LocalAds() override;

    void Initialize(std::function<void(bool ok)> done) override;
    // Throws std::invalid_argument for an empty ad unit identifier, as a real SDK refuses one.
    std::unique_ptr<engine::Ad> CreateRewardedAd(const std::string& adUnitId) override;
    std::unique_ptr<engine::Ad> CreateInterstitialAd(const std::string& adUnitId) override;
    void PumpEvents() override;
    const engine::AdOverlay* Overlay() const override;
    // Closing early: an interstitial just closes, a rewarded ad closes without its reward.
    void CloseOverlay() override;

    void SetMode(Mode value);
    Mode GetMode() const;
    // Ad objects created and not yet destroyed.
    int LiveAdCount() const;

    struct Core; // shared with the ad objects, so either may go first

private:
    std::unique_ptr<engine::Ad> Create(engine::AdKind kind, const std::string& adUnitId);
    std::shared_ptr<Core> core;
};
