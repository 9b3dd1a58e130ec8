#pragma once
// The play scene without a window, sound card or font: a fresh engine with the store given,
// "GameMainScene" loaded on a stage or a custom layout, stepped one frame update at a time with
// the controls pressed and released through the on-screen buttons' handlers.

#include "app/InputScript.h"
#include "engine/KeyValueStore.h"
#include "engine/Runner.h"
#include "scene/StageMap.h"

#include <cstdint>

class GameManager;

class HeadlessRun {
public:
    // Frame 0 stands when this returns: the scene's start (InitDate, DrawMap) has run.
    HeadlessRun(int stageNo, const StageLayout* customMap, std::uint64_t seed, engine::KeyValueStore* store);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // The current scene's controller; null once the play scene has been left (the final stage's
    // exit loads the title scene).
    GameManager* Gm() const;
    // The handlers of every control whose held state changed, then one frame update. A reload
    // (retry, miss) is started at once, so the state after this frame is the new attempt's.
    void StepFrame(const HeldKeys& keys);
    long long Frame() const { return frame; }
    int Attempt() const { return attempt; }

private:
    StageLayout map{};
    engine::Runner runner;
    HeldKeys held;
    long long frame = 0;
    int attempt = 1;
};
