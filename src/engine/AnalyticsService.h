#pragma once
// The outside analytics service: a start-up dependency check and the select-content event.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Reports whether the service can work; the callback may run on another thread.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    // May throw; callers swallow failures.
    virtual void LogSelectContent(const std::string& contentType, const std::string& itemId,
                                  std::int64_t value) = 0;
};

} // namespace engine
