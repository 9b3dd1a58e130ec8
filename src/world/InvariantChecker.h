#pragma once
// Checks the stage's bookkeeping after a frame: the per-kind tables, lists and counts agree, and
// every registered object's marks in its layer equal its footprint, with no mark of an object
// that is not registered in that layer. Used by tests after every frame and by `sim --check`.
//
// Footprints are checked cell by cell wherever they lie. The search for stray marks (marks
// outside their object's footprint, or of no registered object) covers the stage widened by 64
// pixels on every side and down to the bottom of the layers (boxes fall to y = -466 before they
// are removed), together with every registered object's footprint widened by 16 pixels. A stray
// mark is found in the frame it is written, because it is written beside its object; only a mark
// left far outside the stage by an object that then leaves it could go unseen.

#include <optional>
#include <string>

class GameManager;

class InvariantChecker {
public:
    // Nothing when every invariant holds; otherwise what is wrong, naming the object (ID, type,
    // position) and the first wrong cell (layer, column, row, value found and expected).
    static std::optional<std::string> Check(const GameManager& gm);
};
