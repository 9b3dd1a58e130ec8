/*
 * Passes events to the installed service through a static call that needs no instance and does
 * nothing while no service is set.
 */
#include "boot/AnalyticsLogManager.h"

#include "engine/Engine.h"
#include "engine/FirstInstance.h"

engine::AnalyticsService* AnalyticsLogManager::service = nullptr;
bool AnalyticsLogManager::isLoad = false;

void AnalyticsLogManager::Awake() {
    // The result can be ignored, since nothing here is set up after the check.
    engine::KeepFirstInstance(isLoad, gameObject);
}

void AnalyticsLogManager::AnalyticsLog(const std::string& contentType, const std::string& ItemId, int value) {
    if (service == nullptr) {
        return;
    }
    try {
        service->LogSelectContent(contentType, ItemId, static_cast<std::int64_t>(value));
    } catch (...) {
        // Lost events are acceptable; a failing service must never stop the game.
    }
}

void AnalyticsLogManager::ResetForTests() {
    // The service pointer stays as it is; a test that installed one must clear it itself.
    isLoad = false;
}
