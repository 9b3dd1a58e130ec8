#include "app/StageCheck.h"

// Until the grid's invariant checker is in, every state passes.
std::string CheckStage(const GameManager&) {
    return {};
}
