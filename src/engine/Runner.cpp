#include "engine/Runner.h"

#include "engine/Engine.h"

namespace engine {

void Runner::Step() {
    Engine& e = Engine::Get();
    e.input.BeginStep();
    e.world.Step();
    ++e.frameCount;
}

int Runner::Advance(double elapsedSeconds) {
    accumulator += elapsedSeconds;
    int steps = 0;
    while (accumulator >= STEP_SECONDS) {
        accumulator -= STEP_SECONDS;
        if (steps < MAX_CATCH_UP_STEPS) {
            Step();
            ++steps;
        }
    }
    return steps;
}

} // namespace engine
