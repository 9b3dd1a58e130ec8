#pragma once
// The hidden debug overlay: screen data, frame-rate, logic-time and memory meters and an
// on-screen log of the last 16 lines. One copy lives for the whole run; nothing runs while it is
// off, and Log returns at once while the log switch is off.

#include "engine/Component.h"
#include "engine/Platform.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <array>
#include <string>

class GameManager;

class DebugManager : public engine::Behaviour {
public:
    // Taps on the hidden target for the first unlock, then for every later panel step. Neither
    // is shown to the user.
    static constexpr int DEBUG_MODE_FIRST_TAP_COUNT = 20;
    static constexpr int DEBUG_MODE_NEXT_TAP_COUNT = 5;
    static constexpr int LOG_LINE_NUM = 16;
    static constexpr int SAMPLE_NUM = 60; // meter batch: one second of frames

    static bool debugMode;
    static bool showDebug;
    static int countDebugMode;
    static int countDebugModeNecessary;
    static engine::SceneObject* canvasDebugManager;
    static engine::SceneObject* panelDebug;
    static engine::SceneObject* panelInfo;
    static engine::SceneObject* panelLog;
    static DebugManager* debugManager;
    static engine::Text* textProcessSpeed;
    static std::array<double, SAMPLE_NUM> processSpeedArray;
    static int countProcessSpeed;
    static engine::Stopwatch swProcessSpeed;
    static std::array<std::string, LOG_LINE_NUM> stringLogArray;
    static std::array<engine::Text*, LOG_LINE_NUM> textLogArray;
    static int countLog;
    static GameManager* gm;

    int count = 0;
    engine::Text* textScreenWidth = nullptr;
    engine::Text* textScreenHeight = nullptr;
    engine::Text* textScreenCurrentResolutionWidth = nullptr;
    engine::Text* textScreenCurrentResolutionHeight = nullptr;
    engine::Text* textScreenDpi = nullptr;
    engine::Text* textAspectRatio = nullptr;
    engine::Text* textAspectRatioScale = nullptr;
    engine::Text* textFPS = nullptr;
    engine::Text* textMemory = nullptr;
    std::array<double, SAMPLE_NUM> fpsArray{};
    engine::Stopwatch swFPS;
    int countFPS = 0;

    // Creation and set-up: the overlay's children must exist already (see DebugOverlay).
    void Awake() override;
    // The per-frame meters, then the frame-rate meter.
    void Update() override;

    static void Log(const std::string& log);
    static void ShowLog();
    static void StopWatchStart();
    static void StopWatchStop();

    // The log switch: off by default; a build setting or --debug-log turns it on.
    static void SetDebugLogMode(bool on) { debugLogMode = on; }
    static bool DebugLogMode() { return debugLogMode; }
    // The overlay was switched off: the next frame-rate sample must not span the time it was off.
    static void RestartFrameMeter();
    static void ResetForTests();

private:
    static int Gcd(int w, int h);
    float AspectRatioScaleCalc() const;
    void FrameRateMeter();

    static bool isLoad;
    static bool debugLogMode;
    bool stopWatchStart = false;
};
