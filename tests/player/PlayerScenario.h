#pragma once
// A tiny stage in the real play scene, driven frame by frame through the button handlers, with
// a recording sound source and a recording analytics service. After every frame the stage's
// invariants are checked (tables, lists, counts, marks equal footprints, no stray marks).

#include "boot/AnalyticsLogManager.h"
#include "support/RecordingAudio.h"
#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace scenario {

// Centre of the stage cell in column c, row r (row 0 at the top).
inline float CellX(int column) {
    return static_cast<float>(32 * column + 16);
}
inline float CellY(int row) {
    return static_cast<float>(-(32 * row + 16));
}

struct RecordingAnalytics : engine::AnalyticsService {
    using Event = std::tuple<std::string, std::string, std::int64_t>;
    std::vector<Event> events;
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void LogSelectContent(const std::string& contentType, const std::string& itemId,
                          std::int64_t value) override {
        events.emplace_back(contentType, itemId, value);
    }
};

class Scenario {
public:
    explicit Scenario(const StageLayout& layout, int stageNo = 1) : f(layout, stageNo) {
        f.checkInvariants = true;
        AnalyticsLogManager::service = &analytics;
    }
    // The built-in layout of a stage.
    explicit Scenario(int stageNo) : f(stageNo) {
        f.checkInvariants = true;
        AnalyticsLogManager::service = &analytics;
    }
    ~Scenario() { AnalyticsLogManager::service = nullptr; }
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    test::StageFixture f;
    testsupport::RecordingAudio audio;
    RecordingAnalytics analytics;

    GameManager& gm() const { return f.gm(); }
    PlayerManager* player() const { return f.gm().playerManager; }
    int frame() const { return f.frame(); }

    void Hold(const std::string& keys) { f.Hold(keys); }
    void Step(int n = 1) { f.Step(n); }
    // Steps until pred holds, at most limit frames; answers whether it did.
    template <class Pred> bool StepUntil(Pred pred, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (pred()) {
                return true;
            }
        }
        return false;
    }

    // Moves the player, marks and all, before the first frame (for distances no cell gives).
    void PlacePlayer(float x, float y) {
        Util::UpdateMapPassMBclear_Player(player());
        player()->SetPosition(x, y);
        Util::UpdateMapPassMB_Player(player(), -1);
    }

    // The box whose footprint covers the centre of cell (column, row), or null.
    BoxManager* BoxAt(int column, int row) const {
        const int id = Util::GetHitPointID_Object(CellX(column), CellY(row));
        for (BoxManager* box : gm().boxManagerList) {
            if (box->ID == id) {
                return box;
            }
        }
        return nullptr;
    }

    int CountObjects(const std::string& name) const {
        const auto& objects = engine::Engine::Get().world.Objects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o->name == name && !o->IsPendingDestroy();
        }));
    }

    int CellsHolding(const CollisionLayer& layer, int id) const {
        int n = 0;
        for (int row = 0; row < CollisionLayer::ROWS; ++row) {
            const std::int32_t* line = layer.Row(row);
            n += static_cast<int>(std::count(line, line + CollisionLayer::COLUMNS, id));
        }
        return n;
    }
};

// An empty layout with a floor along row 11.
inline StageLayout Floor(int first = 0, int last = 19) {
    StageLayout map = test::EmptyLayout();
    test::Fill(map, 11, first, last, 1);
    return map;
}

} // namespace scenario
