#pragma once
// What the platform offers outside the simulation: screen data and target frame rate, a
// stopwatch, the local clock, memory in use, opening a URL and the error log. The back end fills
// in the screen and the URL opener; headless runs keep the defaults.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct Screen {
    int width = 1280; // window size in pixels
    int height = 720;
    int resolutionWidth = 1280; // the display mode
    int resolutionHeight = 720;
    float dpi = 96;
    int targetFrameRate = 60;
};

class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    double ElapsedMilliseconds() const;
    bool IsRunning() const { return running; }

private:
    std::chrono::steady_clock::time_point started{};
    std::chrono::steady_clock::duration elapsed{};
    bool running = false;
};

struct LocalTime {
    int year, month, day, hour, minute, second, millisecond;
};
LocalTime NowLocal();

// Resident memory of this process in bytes, 0 when unknown.
std::int64_t MemoryInUse();

class Platform {
public:
    Screen screen;
    // Opens a link in the user's browser; answers false when nothing could open it.
    std::function<bool(const std::string&)> openUrl;
    void ErrorLog(const std::string& line) const;
    std::function<void(const std::string&)> errorLogSink; // tests capture the log here
};

} // namespace engine
