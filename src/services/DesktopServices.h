#pragma once
// The outside services of the desktop game in one place: the data directory, the saved data in
// it, the local ad service and the analytics log. The application opens them, installs them in
// the engine and keeps them alive for the run.

#include "services/JsonlAnalytics.h"
#include "services/LocalAds.h"
#include "services/SqliteStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct DesktopServices {
    std::filesystem::path dataDirectory;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<LocalAds> ads;
    std::unique_ptr<JsonlAnalytics> analytics;

    // Resolves the data directory (--data-dir when given) and opens everything in it; answers
    // nothing, with the reason in `error`, when there is no usable data directory.
    static std::optional<DesktopServices> Open(const std::optional<std::string>& dataDirOverride,
                                               LocalAds::Mode adsMode, std::string& error);

    // Puts the store and the ad service into engine::Engine::Get() (the analytics service goes
    // to AnalyticsLogManager::service, which the game layer owns); Uninstall takes them out.
    void Install();
    void Uninstall();
};
