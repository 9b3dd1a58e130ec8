#include "debug/DebugManager.h"

bool DebugManager::debugMode = false;
bool DebugManager::logEnabled = false;
GameManager* DebugManager::gm = nullptr;
engine::Stopwatch DebugManager::stopWatch;

void DebugManager::Log(const std::string& text) {
    if (!logEnabled) {
        return;
    }
    (void)text;
}

void DebugManager::StopWatchStart() {
    stopWatch.Reset();
    stopWatch.Start();
}

void DebugManager::StopWatchStop() { stopWatch.Stop(); }
