/*
 * Simulates ad loading and playback as a small state machine advanced once per PumpEvents call. Ad
 * objects forward load, show and destroy requests by id to a shared Core, which holds one entry
 * per live ad and the panel state. State changes do not call the game directly; they queue events,
 * which PumpEvents delivers through the handlers on the ad object. Since Core is shared, an ad
 * that outlives the service still has valid state, but its events are delivered only while
 * something pumps.
 */
#include "services/LocalAds.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

enum class Phase { IDLE, LOADING, LOADED, SHOWING, DONE };
enum class Event { LOADED, FAILED_TO_LOAD, OPENING, FAILED_TO_SHOW, CLOSED, EARNED_REWARD };

struct Entry {
    int id = 0;
    engine::AdKind kind = engine::AdKind::INTERSTITIAL;
    engine::Ad* owner = nullptr; // null once destroyed: its events are dropped
    Phase phase = Phase::IDLE;
    int countdown = 0;
};

struct Queued {
    int id = 0;
    Event event = Event::LOADED;
};

} // namespace

struct LocalAds::Core {
    Mode mode = Mode::OK;
    Timing timing;
    std::vector<Entry> entries;
    std::vector<Queued> queue;
    std::vector<std::function<void(bool)>> initDone;
    // Ids start at 1 and are not reused, so 0 can mean no ad in overlayId.
    int nextId = 1;
    // The panel now covering the window.
    int overlayId = 0;
    int overlayTotal = 0;
    int overlayLeft = 0;
    engine::AdOverlay overlay;

    Entry* Find(int id) {
        for (auto& e : entries) {
            if (e.id == id) {
                return &e;
            }
        }
        return nullptr;
    }
    void Push(int id, Event event) { queue.push_back(Queued{id, event}); }

    // Ignored while the ad is loading, loaded or showing. A failed load returns to IDLE and a
    // closed ad rests in DONE, so both may load again.
    void Load(int id) {
        Entry* e = Find(id);
        if (e == nullptr || e->phase == Phase::LOADING || e->phase == Phase::LOADED ||
            e->phase == Phase::SHOWING) {
            return;
        }
        e->phase = Phase::LOADING;
        e->countdown = timing.loadDelaySteps;
    }

    void Show(int id) {
        Entry* e = Find(id);
        if (e == nullptr) {
            return;
        }
        // One panel at a time: a second ad shown over the first fails. The phase is left alone, so
        // a loaded ad refused here stays loaded and can be shown later.
        if (mode == Mode::FAIL_SHOW || e->phase != Phase::LOADED || overlayId != 0) {
            Push(id, Event::FAILED_TO_SHOW);
            return;
        }
        e->phase = Phase::SHOWING;
        overlayId = id;
        overlayTotal = e->kind == engine::AdKind::REWARDED ? timing.rewardedSteps : timing.interstitialSteps;
        // At least one step, so an ad timed at 0 still opens and closes through Tick.
        overlayLeft = std::max(1, overlayTotal);
        overlay.kind = e->kind;
        UpdateOverlay();
        Push(id, Event::OPENING);
    }

    // Ends the running panel. Tick passes true after the full time, CloseOverlay passes false, and
    // only the first earns a reward.
    void Close(bool rewarded) {
        Entry* e = Find(overlayId);
        if (e != nullptr) {
            e->phase = Phase::DONE;
            // Queued ahead of CLOSED, so the game hears of the reward before the ad closes.
            if (rewarded && e->kind == engine::AdKind::REWARDED) {
                Push(e->id, Event::EARNED_REWARD);
            }
            Push(e->id, Event::CLOSED);
        }
        overlayId = 0;
    }

    void Destroy(int id) {
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
            entries.end());
        // Events still queued for the ad go with it; those already taken into a running batch are
        // skipped by PumpEvents.
        queue.erase(std::remove_if(queue.begin(), queue.end(), [id](const Queued& q) { return q.id == id; }),
                    queue.end());
        if (overlayId == id) {
            overlayId = 0;
        }
    }

    void UpdateOverlay() {
        // Rounds up: at 60 steps a second, 241 steps left show as 5 seconds and 240 as 4, reaching
        // 0 only at the end.
        overlay.secondsLeft = (overlayLeft + 59) / 60;
        // An overlay of no length counts as complete, which also avoids dividing by zero.
        overlay.progress = overlayTotal > 0 ? 1.0f - static_cast<float>(overlayLeft) / overlayTotal : 1.0f;
    }

    void Tick() {
        for (auto& e : entries) {
            // With NEVER_LOAD the countdown stands still; it goes on from there if the mode
            // changes.
            if (e.phase != Phase::LOADING || mode == Mode::NEVER_LOAD) {
                continue;
            }
            // A delay of 45 reports on the 45th tick after LoadAd; 0 and 1 both report on the
            // first.
            if (--e.countdown > 0) {
                continue;
            }
            if (mode == Mode::FAIL_LOAD) {
                e.phase = Phase::IDLE;
                Push(e.id, Event::FAILED_TO_LOAD);
            } else {
                e.phase = Phase::LOADED;
                Push(e.id, Event::LOADED);
            }
        }
        if (overlayId != 0) {
            --overlayLeft;
            UpdateOverlay();
            if (overlayLeft <= 0) {
                Close(true);
            }
        }
    }
};

namespace {

class LocalAd : public engine::Ad {
public:
    LocalAd(std::shared_ptr<LocalAds::Core> c, int adId, engine::AdKind adKind)
        : core(std::move(c)), id(adId), kind(adKind) {}
    ~LocalAd() override { Destroy(); }

    engine::AdKind Kind() const override { return kind; }
    void LoadAd(const engine::AdRequest&) override {
        if (!destroyed) {
            core->Load(id);
        }
    }
    bool IsLoaded() const override {
        if (destroyed) {
            return false;
        }
        const Entry* e = core->Find(id);
        return e != nullptr && e->phase == Phase::LOADED;
    }
    void Show() override {
        if (!destroyed) {
            core->Show(id);
        }
    }
    void Destroy() override {
        if (!destroyed) {
            destroyed = true;
            core->Destroy(id);
        }
    }

private:
    std::shared_ptr<LocalAds::Core> core;
    int id;
    engine::AdKind kind;
    bool destroyed = false;
};

// Returns a copy of the handler, empty when the game set none.
std::function<void()> HandlerFor(const engine::Ad& ad, Event event) {
    switch (event) {
    case Event::LOADED:
        return ad.onAdLoaded;
    case Event::FAILED_TO_LOAD:
        return ad.onAdFailedToLoad;
    case Event::OPENING:
        return ad.onAdOpening;
    case Event::FAILED_TO_SHOW:
        return ad.onAdFailedToShow;
    case Event::CLOSED:
        return ad.onAdClosed;
    case Event::EARNED_REWARD:
        return ad.onUserEarnedReward;
    }
    return nullptr;
}

} // namespace

std::optional<LocalAds::Mode> LocalAds::ParseMode(const std::string& name) {
    for (const Mode m : {Mode::OK, Mode::FAIL_LOAD, Mode::FAIL_SHOW, Mode::NEVER_LOAD}) {
        if (name == ModeName(m)) {
            return m;
        }
    }
    return std::nullopt;
}

const char* LocalAds::ModeName(Mode mode) {
    switch (mode) {
    case Mode::OK:
        return "ok";
    case Mode::FAIL_LOAD:
        return "fail-load";
    case Mode::FAIL_SHOW:
        return "fail-show";
    case Mode::NEVER_LOAD:
        return "never-load";
    }
    return "ok";
}

LocalAds::LocalAds(Mode mode, Timing timing) : core(std::make_shared<Core>()) {
    core->mode = mode;
    core->timing = timing;
}

LocalAds::~LocalAds() = default;

void LocalAds::Initialize(std::function<void(bool ok)> done) {
    core->initDone.push_back(std::move(done));
}

std::unique_ptr<engine::Ad> LocalAds::CreateRewardedAd(const std::string& adUnitId) {
    return Create(engine::AdKind::REWARDED, adUnitId);
}

std::unique_ptr<engine::Ad> LocalAds::CreateInterstitialAd(const std::string& adUnitId) {
    return Create(engine::AdKind::INTERSTITIAL, adUnitId);
}

std::unique_ptr<engine::Ad> LocalAds::Create(engine::AdKind kind, const std::string& adUnitId) {
    if (adUnitId.empty()) {
        throw std::invalid_argument("no ad unit identifier");
    }
    const int id = core->nextId++;
    auto ad = std::make_unique<LocalAd>(core, id, kind);
    // Core keeps a plain pointer to the ad; LocalAd's destructor removes the entry before the
    // pointer goes stale.
    core->entries.push_back(Entry{id, kind, ad.get(), Phase::IDLE, 0});
    return ad;
}

void LocalAds::PumpEvents() {
    // Ticking first lets an event that falls due now reach the game in this same pump.
    core->Tick();
    // Handlers may queue more (a loaded handler showing its ad): those wait for the next pump.
    std::vector<std::function<void(bool)>> inits;
    inits.swap(core->initDone);
    for (auto& done : inits) {
        if (done) {
            done(true);
        }
    }
    std::vector<Queued> batch;
    batch.swap(core->queue);
    for (const Queued& q : batch) {
        // Looked up anew each time, since a handler may create ads and so move the entries in
        // memory.
        const Entry* e = core->Find(q.id); // gone when an earlier handler destroyed it
        if (e == nullptr || e->owner == nullptr) {
            continue;
        }
        if (auto handler = HandlerFor(*e->owner, q.event)) {
            handler(); // a copy: the handler may destroy the ad it belongs to
        }
    }
}

const engine::AdOverlay* LocalAds::Overlay() const {
    return core->overlayId != 0 ? &core->overlay : nullptr;
}

void LocalAds::CloseOverlay() {
    if (core->overlayId != 0) {
        core->Close(false);
    }
}

void LocalAds::SetMode(Mode value) {
    core->mode = value;
}
LocalAds::Mode LocalAds::GetMode() const {
    return core->mode;
}
int LocalAds::LiveAdCount() const {
    return static_cast<int>(core->entries.size());
}
