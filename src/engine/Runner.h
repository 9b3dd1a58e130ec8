#pragma once
// The fixed 60 Hz step: latch input, update behaviours in creation order, then run deferred
// destroys and the scene switch. Rendering is the back end's business and never changes state;
// Advance turns elapsed wall time into whole steps so the display rate never sets the step rate.

namespace engine {

class Runner {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr double STEP_SECONDS = 1.0 / STEPS_PER_SECOND;
    // More than this many steps owed at once (a stall) are dropped instead of run in a burst.
    static constexpr int MAX_CATCH_UP_STEPS = 5;

    void Step();
    // Adds elapsed seconds to the accumulator and runs the steps now due; answers how many ran.
    int Advance(double elapsedSeconds);
    double Accumulated() const { return accumulator; }

private:
    double accumulator = 0;
};

} // namespace engine
