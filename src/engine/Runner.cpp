#include "engine/Runner.h"

#include "engine/Engine.h"

#include <cmath>

namespace engine {

namespace {
// Rounding of the sums must never cost a step: 144 frames of 1/144 s are 60 steps.
constexpr double STEP_TOLERANCE = 1e-9;
constexpr int DISPLAY_RATES[] = {30, 60, 75, 90, 120, 144, 165, 240};
} // namespace

void Runner::Step() {
    Engine& e = Engine::Get();
    if (beforeStep) {
        beforeStep(e.frameCount + 1);
    }
    e.input.BeginStep();
    e.world.Step();
    if (e.ads != nullptr) {
        e.world.RunHandler([&] { e.ads->PumpEvents(); });
    }
    ++e.frameCount;
}

double Runner::SnapToDisplayPeriod(double elapsedSeconds) {
    if (!(elapsedSeconds > 0)) {
        return 0; // a clock that went backwards or a NaN owes nothing
    }
    for (const int rate : DISPLAY_RATES) {
        const double period = 1.0 / rate;
        if (std::fabs(elapsedSeconds - period) < VSYNC_SNAP_SECONDS) {
            return period;
        }
    }
    return elapsedSeconds;
}

int Runner::Advance(double elapsedSeconds) {
    accumulator += SnapToDisplayPeriod(elapsedSeconds);
    int steps = 0;
    while (accumulator + STEP_TOLERANCE >= STEP_SECONDS && steps < MAX_CATCH_UP_STEPS) {
        accumulator -= STEP_SECONDS;
        Step();
        ++steps;
    }
    if (accumulator + STEP_TOLERANCE >= STEP_SECONDS) {
        accumulator = std::fmod(accumulator, STEP_SECONDS); // a stall: drop what is still owed
    }
    if (accumulator < 0) {
        accumulator = 0;
    }
    return steps;
}

} // namespace engine
