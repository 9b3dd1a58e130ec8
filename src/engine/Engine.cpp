/*
 * Keeps the one engine in a function-local static, built on first use, and swaps it whole on
 * reset. References taken through Get or to its members die with the old engine.
 */
#include "engine/Engine.h"

namespace engine {

namespace {
std::unique_ptr<Engine>& Instance() {
    static std::unique_ptr<Engine> instance = std::make_unique<Engine>();
    return instance;
}
} // namespace

Engine& Engine::Get() {
    return *Instance();
}

void Engine::Reset(bool keepMedia) {
    auto fresh = std::make_unique<Engine>();
    Engine& old = *Instance();
    if (keepMedia) {
        fresh->pictures = std::move(old.pictures);
        fresh->clips = std::move(old.clips);
    }
    fresh->store = old.store;
    fresh->audioSink = old.audioSink;
    fresh->ads = old.ads;
    fresh->platform.openUrl = old.platform.openUrl;
    fresh->platform.errorLogSink = old.platform.errorLogSink;
    // Destroys the old engine, so whatever is carried over must be taken from it before this.
    Instance() = std::move(fresh);
}

} // namespace engine
