/*
 * Builds the services around one resolved folder and lends the engine plain pointers to two of
 * them. The struct stays the owner, so Uninstall must run before it is destroyed.
 */
#include "services/DesktopServices.h"

#include "engine/Engine.h"
#include "services/DataDirectory.h"

std::optional<DesktopServices> DesktopServices::Open(const std::optional<std::string>& dataDirOverride,
                                                     LocalAds::Mode adsMode, std::string& error) {
    const DataDirectoryResult dir = ResolveDataDirectory(dataDirOverride);
    if (dir.path.empty()) {
        error = dir.error;
        return std::nullopt;
    }
    DesktopServices s;
    s.dataDirectory = dir.path;
    s.store = std::make_unique<SqliteStore>(dir.path);
    s.ads = std::make_unique<LocalAds>(adsMode);
    s.analytics = std::make_unique<JsonlAnalytics>(dir.path);
    return s;
}

void DesktopServices::Install() {
    auto& e = engine::Engine::Get();
    e.store = store.get();
    e.ads = ads.get();
}

void DesktopServices::Uninstall() {
    auto& e = engine::Engine::Get();
    // Cleared only if it still points to our store, so one installed since by other code stays in
    // place.
    if (e.store == store.get()) {
        e.store = nullptr;
    }
    if (e.ads == ads.get()) {
        e.ads = nullptr;
    }
    if (store != nullptr) {
        store->Flush();
    }
}
