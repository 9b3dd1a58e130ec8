#pragma once
// The analytics sender: one static call for every event the game reports. Failures of the
// service are dropped; the game never sees them.

#include "engine/AnalyticsService.h"
#include "engine/Component.h"

#include <string>

class AnalyticsLogManager : public engine::Behaviour {
public:
    // The service in use (set by the application; none in tests unless they install one).
    static engine::AnalyticsService* service;

    void Awake() override;
    static void AnalyticsLog(const std::string& contentType, const std::string& ItemId, int value);
    static void ResetForTests();

private:
    static bool isLoad;
};
