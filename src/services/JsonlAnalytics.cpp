/*
 * Formats each event as a JSON object on its own line and appends it to a log file. Append opens
 * and closes the file for every call, so no descriptor is held between events, and the
 * availability check goes through the same path. Strings pass through Quote on the way, which
 * keeps line breaks out of the record.
 */
#include "services/JsonlAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& dataDirectory, Clock clockFn)
    : path(dataDirectory / FILE_NAME), clock(std::move(clockFn)) {}

void JsonlAnalytics::CheckDependencies(std::function<void(bool available)> done) {
    // An empty line writes nothing but still opens the file, creating it when missing, so this
    // tests real access.
    const bool ok = Append("");
    if (done) {
        done(ok);
    }
}

void JsonlAnalytics::LogSelectContent(const std::string& contentType, const std::string& itemId,
                                      std::int64_t value) {
    // An empty Clock falls back to the system time.
    const std::string line = "{\"timestamp\":" + Quote(clock ? clock() : UtcTimeStamp()) +
                             ",\"content_type\":" + Quote(contentType) + ",\"item_id\":" + Quote(itemId) +
                             ",\"value\":" + std::to_string(value) + "}\n";
    if (!Append(line)) {
        throw std::runtime_error("cannot append to " + path.string());
    }
}

bool JsonlAnalytics::Append(const std::string& line) const {
    // One write on an O_APPEND descriptor: two game instances never interleave half lines.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    if (!line.empty()) {
        const ssize_t n = ::write(fd, line.data(), line.size());
        // A short write counts as failure too.
        ok = n == static_cast<ssize_t>(line.size());
    }
    // close comes first in the condition so that the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && ok;
}

std::string JsonlAnalytics::UtcTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

std::string JsonlAnalytics::Quote(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, bytes of multi-byte UTF-8 are negative and would pass for control
        // characters below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch; // UTF-8 passes through as it is
            }
        }
    }
    out += '"';
    return out;
}
