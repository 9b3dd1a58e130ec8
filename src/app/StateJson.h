#pragma once
// One line of JSON with the whole observable state of a frame: the player, the goal door, every
// registered object but bullets in ID order (with its kind's own fields), the bullets, the
// stage-wide flags, the per-kind counts and the boxes made.

#include <string>

class GameManager;

std::string StateJson(const GameManager& gm, long long frame);
