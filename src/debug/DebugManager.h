#pragma once
// The hidden debug overlay: screen data, frame-rate, logic-time and memory meters and an
// on-screen log. Nothing runs while it is off.

#include "engine/Component.h"
#include "engine/Platform.h"

#include <string>

class GameManager;

class DebugManager : public engine::Behaviour {
public:
    static bool debugMode;
    static bool logEnabled; // the log switch; off unless the setting or --debug-log turns it on
    static GameManager* gm;

    static void Log(const std::string& text);
    static void StopWatchStart();
    static void StopWatchStop();

private:
    static engine::Stopwatch stopWatch;
};
