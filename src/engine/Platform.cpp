/*
 * Implements the stopwatch, the local clock, the memory figure and the error log with POSIX and
 * Linux facilities. The stopwatch sums finished runs and adds the current one when read, so it can
 * be stopped and resumed without losing time.
 */
#include "engine/Platform.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace engine {

void Stopwatch::Start() {
    // A second Start must not move the starting point, or the time run so far would be lost.
    if (!running) {
        started = std::chrono::steady_clock::now();
        running = true;
    }
}

void Stopwatch::Stop() {
    if (running) {
        elapsed += std::chrono::steady_clock::now() - started;
        running = false;
    }
}

void Stopwatch::Reset() {
    elapsed = {};
    running = false;
}

double Stopwatch::ElapsedMilliseconds() const {
    auto total = elapsed;
    if (running) {
        total += std::chrono::steady_clock::now() - started;
    }
    return std::chrono::duration<double, std::milli>(total).count();
}

LocalTime NowLocal() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The remainder keeps the part within the second: a count ending in 41,567 gives 567.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,          tm.tm_hour,
                     tm.tm_min,         tm.tm_sec,     static_cast<int>(ms)};
}

std::int64_t MemoryInUse() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two fields are total and resident size in pages, hence the multiplication below:
    // 300 pages of 4096 bytes are 1,228,800 bytes.
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

void Platform::ErrorLog(const std::string& line) const {
    if (errorLogSink) {
        errorLogSink(line);
        return;
    }
    std::fprintf(stderr, "cratebound: %s\n", line.c_str());
}

} // namespace engine
