#pragma once
// The game without a window, sound card or font: a fresh engine with the store given, set up as
// the window sets it up (the scenes, the persistent controllers, silent clips under the real
// names), started at the boot scene, the title or "GameMainScene" on a stage or a custom layout,
// and stepped one frame update at a time. Controls of an input script are pressed and released
// through the play scene's button handlers; actions go through the widgets as a user's would.

#include "app/InputScript.h"
#include "app/UiActions.h"
#include "app/UiDriver.h"
#include "boot/GameSetup.h"
#include "engine/AdService.h"
#include "engine/KeyValueStore.h"
#include "engine/Runner.h"
#include "scene/StageMap.h"

#include <cstdint>
#include <string>
#include <vector>

class GameManager;

enum class StartScene { BOOT, TITLE, GAME };

struct HeadlessSetup {
    StartScene scene = StartScene::GAME;
    int stageNo = 1;                        // the stage the play scene builds when it starts there
    const StageLayout* customMap = nullptr; // copied; replaces the stage's layout
    std::uint64_t seed = 1;
    engine::KeyValueStore* store = nullptr; // must be given
    engine::AdService* ads = nullptr;       // none: the game meets no ad service
    SceneOptions options;
    int screenWidth = 0; // 0 keeps the platform's default size
    int screenHeight = 0;
};

class HeadlessRun {
public:
    // Frame 0 stands when this returns: the first scene is built and started (and any scene its
    // start switched to, such as the title when the language is already chosen).
    explicit HeadlessRun(const HeadlessSetup& setup);
    HeadlessRun(int stageNo, const StageLayout* customMap, std::uint64_t seed, engine::KeyValueStore* store);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // The play scene's controller; null while another scene is active.
    GameManager* Gm() const;
    const std::string& SceneName() const;
    // The shown canvases by their field names ("canvasPause" for "CanvasPause"), in creation order.
    std::vector<std::string> ShownPanels() const;
    engine::AdService* Ads() const { return ads; }

    // One action of an action file, between frames; a scene it loads is started at once. Throws
    // UsageError naming the action's place when its widget cannot be used.
    void Apply(const UiAction& action);
    // The handlers of every control whose held state changed, then one frame update. A scene
    // load (a retry, a miss, the title) is started at once, so the state after this frame is
    // the new scene's.
    void StepFrame(const HeldKeys& keys);
    long long Frame() const { return frame; }
    // Visits of the play scene so far: each retry or next stage is a new attempt.
    int Attempt() const { return attempt; }

private:
    void FollowSceneLoads(int loadsBefore);

    StageLayout map{};
    engine::AdService* ads = nullptr;
    engine::Runner runner;
    UiDriver driver;
    HeldKeys held;
    long long frame = 0;
    int attempt = 0;
};
