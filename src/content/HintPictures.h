#pragma once
// The hint pictures of stages 1 to 20: made at build time by `cratebound hints` from the
// recorded solutions, read at start-up into the picture registry. A folder holds an index file
// (one line "STAGE HINT caption" per picture) and the pictures named by HintFileName; only what
// the index lists is read, so pictures left over from an older build are never shown. A missing
// folder, index or picture simply means fewer hints.

#include "engine/SpriteRenderer.h"

#include <array>
#include <string>
#include <vector>

namespace content {

constexpr int HINT_STAGE_COUNT = 20;
constexpr int HINTS_PER_STAGE = 3;
constexpr const char* HINT_INDEX_FILE = "hints.txt";

using StageHintPictures = std::array<engine::PictureId, HINTS_PER_STAGE>;

struct HintIndexEntry {
    int stageNo = 0;
    int hintNo = 0;
    std::string caption;
};

// "hint.stage07.2": the registry name of hint 2 of stage 7.
std::string HintPictureName(int stageNo, int hintNo);
// "stage07-hint2.png": its file in the hints folder.
std::string HintFileName(int stageNo, int hintNo);

// The index text for these entries, and back; a bad line is skipped and described in problems
// as "hints.txt:LINE: what is wrong".
std::string FormatHintIndex(const std::vector<HintIndexEntry>& entries);
std::vector<HintIndexEntry> ParseHintIndex(const std::string& text, std::vector<std::string>& problems);

struct HintLoadResult {
    int loaded = 0;
    std::vector<std::string> problems; // files that were listed but could not be read
};

// Reads the folder's pictures into the engine's picture registry (replacing pictures of the
// same name) and remembers their captions. Call after the engine's registry is set up.
HintLoadResult LoadHintPictures(const std::string& directory);

// Hint 1 to 3 of the stage in entries 0 to 2; NO_PICTURE where there is none (and for every
// entry of a stage outside 1 to 20).
StageHintPictures HintPictures(int stageNo);
// The caption the solution gave the hint; empty when there is no such hint.
std::string HintCaption(int stageNo, int hintNo);

} // namespace content
