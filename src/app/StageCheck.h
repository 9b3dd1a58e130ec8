#pragma once
// The invariant check the headless tools run after a frame: answers an empty text when every
// invariant holds, else a message naming the object and the first wrong cell.

#include <string>

class GameManager;

std::string CheckStage(const GameManager& gm);
