/*
 * Gathers timings, memory use and screen values and writes them into text slots that Awake looks
 * up once by name. Nearly all state is static, so callers can log or time a section without
 * holding the overlay, while the frame-rate samples belong to the instance. Update drives its
 * meters only while debugMode is on; StopWatchStart and StopWatchStop work as a pair around the
 * code being timed, whatever that switch says. Log stores a line first, and ShowLog then copies
 * the stored lines to the slots.
 */
#include "debug/DebugManager.h"

#include "engine/Engine.h"
#include "engine/FirstInstance.h"

#include <cstdio>
#include <numeric>

bool DebugManager::debugMode = false;
bool DebugManager::showDebug = false;
int DebugManager::countDebugMode = 0;
int DebugManager::countDebugModeNecessary = DebugManager::DEBUG_MODE_FIRST_TAP_COUNT;
engine::SceneObject* DebugManager::canvasDebugManager = nullptr;
engine::SceneObject* DebugManager::panelDebug = nullptr;
engine::SceneObject* DebugManager::panelInfo = nullptr;
engine::SceneObject* DebugManager::panelLog = nullptr;
DebugManager* DebugManager::debugManager = nullptr;
engine::Text* DebugManager::textProcessSpeed = nullptr;
std::array<double, DebugManager::SAMPLE_NUM> DebugManager::processSpeedArray{};
int DebugManager::countProcessSpeed = 0;
engine::Stopwatch DebugManager::swProcessSpeed;
std::array<std::string, DebugManager::LOG_LINE_NUM> DebugManager::stringLogArray{};
std::array<engine::Text*, DebugManager::LOG_LINE_NUM> DebugManager::textLogArray{};
// Counts lines logged, not lines held: it goes on rising past LOG_LINE_NUM, so it is a valid index
// only while below it.
int DebugManager::countLog = 0;
GameManager* DebugManager::gm = nullptr;
bool DebugManager::isLoad = false;
bool DebugManager::debugLogMode = false;

namespace {

engine::Text* FindText(const engine::SceneObject* root, const std::string& name) {
    const engine::SceneObject* obj = root != nullptr ? root->FindChild(name) : nullptr;
    return obj != nullptr ? obj->GetComponent<engine::Text>() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

void SetActive(engine::SceneObject* obj, bool value) {
    if (obj != nullptr) {
        obj->SetActive(value);
    }
}

} // namespace

void DebugManager::Awake() {
    // A second overlay must leave before the statics below are written, or they would point at its
    // objects instead of the first one's.
    if (!engine::KeepFirstInstance(isLoad, gameObject)) {
        return;
    }

    canvasDebugManager = gameObject;
    debugManager = this;
    panelDebug = gameObject->FindChild("PanelDebug");
    panelInfo = gameObject->FindChild("PanelInfo");
    panelLog = gameObject->FindChild("PanelLog");
    textProcessSpeed = FindText(gameObject, "TextProcessSpeed");
    for (int i = 0; i < LOG_LINE_NUM; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "TextLog%02d", i);
        textLogArray[static_cast<std::size_t>(i)] = FindText(gameObject, name);
    }
    textScreenWidth = FindText(gameObject, "TextScreenWidth");
    textScreenHeight = FindText(gameObject, "TextScreenHeight");
    textScreenCurrentResolutionWidth = FindText(gameObject, "TextScreenCurrentResolutionWidth");
    textScreenCurrentResolutionHeight = FindText(gameObject, "TextScreenCurrentResolutionHeight");
    textScreenDpi = FindText(gameObject, "TextScreenDpi");
    textAspectRatio = FindText(gameObject, "TextAspectRatio");
    textAspectRatioScale = FindText(gameObject, "TextAspectRatioScale");
    textFPS = FindText(gameObject, "TextFPS");
    textMemory = FindText(gameObject, "TextMemory");

    const engine::Screen& screen = engine::Engine::Get().platform.screen;
    const int width = screen.resolutionWidth;
    const int height = screen.resolutionHeight;
    SetText(textScreenCurrentResolutionWidth, std::to_string(width));
    SetText(textScreenCurrentResolutionHeight, std::to_string(height));
    SetText(textScreenDpi, Fixed(screen.dpi, 0));
    const int g = Gcd(width, height);
    // The divisor is zero only when both sides are zero, and the slot then keeps its text. For
    // 1920 by 1080 it is 120, which gives 16 : 9.
    if (g != 0) {
        SetText(textAspectRatio, std::to_string(width / g) + " : " + std::to_string(height / g));
    }
    SetText(textAspectRatioScale, Fixed(AspectRatioScaleCalc(), 6));

    ShowLog();
    SetActive(panelInfo, false);
    SetActive(panelLog, false);
    // With logging off, the line slots are switched off as well as their panel. SetDebugLogMode
    // changes only the flag, so it does not bring them back by itself.
    if (!debugLogMode) {
        for (auto* slot : textLogArray) {
            if (slot != nullptr) {
                slot->gameObject->SetActive(false);
            }
        }
    }
}

void DebugManager::Update() {
    if (!debugMode) {
        return;
    }
    // count starts at 0, so the size is written on the first active frame and then once every 60.
    if (count % SAMPLE_NUM == 0) {
        const engine::Screen& screen = engine::Engine::Get().platform.screen;
        SetText(textScreenWidth, std::to_string(screen.width));
        SetText(textScreenHeight, std::to_string(screen.height));
    }
    SetText(textMemory, std::to_string(engine::MemoryInUse() / 1048576) + " MB");
    ++count;
    FrameRateMeter();
}

// The engine has no late update, so the frame time is taken from one overlay update to the next:
// the same period, measured one place earlier in the frame.
void DebugManager::FrameRateMeter() {
    // The first call has no earlier frame to measure from, so it starts the watch and stores no
    // sample.
    if (!stopWatchStart) {
        stopWatchStart = true;
        swFPS.Reset();
        swFPS.Start();
        return;
    }
    swFPS.Stop();
    fpsArray[static_cast<std::size_t>(countFPS)] = swFPS.ElapsedMilliseconds();
    ++countFPS;
    if (countFPS == SAMPLE_NUM) {
        const double sum = std::accumulate(fpsArray.begin(), fpsArray.end(), 0.0);
        // Sixty samples of 20 ms sum to 1200, an average of 0.02 s, shown as 50.00. A zero sum
        // would end in a division by zero, so the old text stays.
        if (sum > 0) {
            SetText(textFPS, Fixed(1.0 / (sum / SAMPLE_NUM / 1000.0), 2));
        }
        countFPS = 0;
    }
    swFPS.Reset();
    swFPS.Start();
}

// Drops only the running interval; samples already in fpsArray and their count stay, and the batch
// goes on from there.
void DebugManager::RestartFrameMeter() {
    if (debugManager != nullptr) {
        debugManager->stopWatchStart = false;
    }
}

void DebugManager::StopWatchStart() {
    swProcessSpeed.Reset();
    swProcessSpeed.Start();
}

// Stores one timing in milliseconds and, at the sixtieth, shows the batch average in seconds:
// sixty times 3 ms gives 0.0030000. Setting the index back to 0 keeps the next write inside the
// array.
void DebugManager::StopWatchStop() {
    swProcessSpeed.Stop();
    processSpeedArray[static_cast<std::size_t>(countProcessSpeed)] = swProcessSpeed.ElapsedMilliseconds();
    ++countProcessSpeed;
    if (countProcessSpeed == SAMPLE_NUM) {
        const double sum = std::accumulate(processSpeedArray.begin(), processSpeedArray.end(), 0.0);
        SetText(textProcessSpeed, Fixed(sum / SAMPLE_NUM / 1000.0, 7));
        countProcessSpeed = 0;
    }
}

// Lines are kept even while debugMode is off; they reach the slots at the next ShowLog made with
// both switches on.
void DebugManager::Log(const std::string& log) {
    if (!debugLogMode) {
        return;
    }
    try {
        // The overlay may read the wall clock: it is not part of the simulation.
        const engine::LocalTime now = engine::NowLocal();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d", now.hour, now.minute, now.second);
        std::string line = std::string(stamp) + " : " + log;
        if (countLog < LOG_LINE_NUM) {
            stringLogArray[static_cast<std::size_t>(countLog)] = std::move(line);
        } else {
            // Once the array is full, the lines move up one place, the oldest drops out and the
            // new one goes last, so index order stays time order.
            for (std::size_t i = 0; i + 1 < stringLogArray.size(); ++i) {
                stringLogArray[i] = std::move(stringLogArray[i + 1]);
            }
            stringLogArray.back() = std::move(line);
        }
        ++countLog;
        ShowLog();
    } catch (...) {
        // Logging never fails towards the caller.
    }
}

void DebugManager::ShowLog() {
    if (!debugLogMode || !debugMode) {
        return;
    }
    for (std::size_t i = 0; i < textLogArray.size(); ++i) {
        SetText(textLogArray[i], stringLogArray[i]);
    }
}

int DebugManager::Gcd(int w, int h) {
    while (h != 0) {
        const int r = w % h;
        w = h;
        h = r;
    }
    return w;
}

// Longer side over shorter, so turning the screen does not change it: 1920 by 1080 and 1080 by
// 1920 both give about 1.777778.
float DebugManager::AspectRatioScaleCalc() const {
    const engine::Screen& screen = engine::Engine::Get().platform.screen;
    const int longer = std::max(screen.resolutionWidth, screen.resolutionHeight);
    const int shorter = std::min(screen.resolutionWidth, screen.resolutionHeight);
    return shorter > 0 ? static_cast<float>(longer) / static_cast<float>(shorter) : 0.0f;
}

// Forgets the pointers without destroying the objects behind them. isLoad is cleared too, so that
// the next overlay to wake counts as the first.
void DebugManager::ResetForTests() {
    debugMode = false;
    showDebug = false;
    countDebugMode = 0;
    countDebugModeNecessary = DEBUG_MODE_FIRST_TAP_COUNT;
    canvasDebugManager = panelDebug = panelInfo = panelLog = nullptr;
    debugManager = nullptr;
    textProcessSpeed = nullptr;
    processSpeedArray = {};
    countProcessSpeed = 0;
    swProcessSpeed.Reset();
    stringLogArray = {};
    textLogArray = {};
    countLog = 0;
    gm = nullptr;
    isLoad = false;
    debugLogMode = false;
}
