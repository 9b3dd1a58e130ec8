#pragma once
// The analytics service of the desktop build: every select-content event becomes one JSON
// line in analytics.jsonl in the data directory, nothing leaves the machine.

#include "engine/AnalyticsService.h"

#include <filesystem>
#include <functional>
#include <string>

class JsonlAnalytics : public engine::AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    using Clock = std::function<std::string()>; // the time stamp of an event

    explicit JsonlAnalytics(const std::filesystem::path& dataDirectory, Clock clock = UtcTimeStamp);

    // Reports, at once and on the calling thread, whether the log file can be appended to.
    void CheckDependencies(std::function<void(bool available)> done) override;
    // Throws std::runtime_error when the line cannot be written.
    void LogSelectContent(const std::string& contentType, const std::string& itemId,
                          std::int64_t value) override;

    const std::filesystem::path& Path() const { return path; }

    // ISO 8601 in UTC with milliseconds, such as 2026-12-23T09:35:21.123Z.
    static std::string UtcTimeStamp();
    // The text as a JSON string literal, quotes included.
    static std::string Quote(const std::string& text);

private:
    bool Append(const std::string& line) const;

    std::filesystem::path path;
    Clock clock;
};
