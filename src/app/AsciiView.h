#pragma once
// A text picture of the playfield, one character per 4 x 8 pixels, drawn from the objects'
// footprints; the legend says which character is which.

#include <string>

class GameManager;

std::string AsciiLegend();
std::string AsciiPicture(const GameManager& gm);
