#pragma once
// The fixed 60 Hz step: latch input, update behaviours in creation order, then run deferred
// destroys and the scene switch, then deliver the ad service's events. Rendering is the back
// end's business and never changes state; Advance turns elapsed wall time into whole steps so
// the display rate never sets the step rate.

#include <functional>

namespace engine {

class Runner {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr double STEP_SECONDS = 1.0 / STEPS_PER_SECOND;
    // More than this many steps owed at once (a stall) are dropped instead of run in a burst.
    static constexpr int MAX_CATCH_UP_STEPS = 5;
    // A frame time this close to a common display period (30 to 240 Hz) is taken as exactly
    // that period: vsync timings jitter by a few tenths of a millisecond, and without snapping
    // a 60 Hz display would now and then run two steps in one frame and none in the next.
    static constexpr double VSYNC_SNAP_SECONDS = 0.0002;

    void Step();
    // Adds elapsed seconds to the accumulator and runs the steps now due; answers how many ran.
    int Advance(double elapsedSeconds);
    double Accumulated() const { return accumulator; }

    // Called at the start of each step with the number of the frame the step makes (1 for the
    // first): scripted runs of the window act there, exactly where a headless run would.
    std::function<void(long long frame)> beforeStep;

    // The frame time Advance counts for a measured one.
    static double SnapToDisplayPeriod(double elapsedSeconds);

private:
    double accumulator = 0;
};

} // namespace engine
