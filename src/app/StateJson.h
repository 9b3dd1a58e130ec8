#pragma once
// One line of JSON with the whole observable state of a frame. In the play scene: the stage,
// the player, the goal door, every registered object but bullets in ID order (with its kind's
// own fields), the bullets, the stage-wide flags, the per-kind counts, the boxes made and the
// retry count. In every scene: the scene's name, the shown panels, the ad covering the window and
// the music and sound players.
// Outside the play scene the stage fields are absent, not null.

#include "engine/AdService.h"

#include <string>
#include <vector>

class GameManager;

struct UiState {
    std::string scene;
    std::vector<std::string> panels;
    const engine::AdOverlay* ad = nullptr; // the ad service's own panel, when one is shown
};

// `gm` is null outside the play scene.
std::string StateJson(const GameManager* gm, long long frame, const UiState& ui);
