/*
 * Loads hint pictures from a folder into the engine's picture registry and finds them again by
 * stage and hint number. A text index lists the hints; ParseHintIndex turns it into entries, and
 * LoadHintPictures reads one PNG for each. The picture's name in the registry is the link between
 * loading and lookup, while captions are kept apart in a table shared by the whole file. Each load
 * replaces the whole set: what it does not bring in again is no longer found.
 */
#include "content/HintPictures.h"

#include "engine/Engine.h"
#include "engine/PngReader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

namespace {

// Captions by stage and hint, as the last load found them.
std::array<std::array<std::string, HINTS_PER_STAGE>, HINT_STAGE_COUNT> captions;

bool InRange(int stageNo, int hintNo) {
    return stageNo >= 1 && stageNo <= HINT_STAGE_COUNT && hintNo >= 1 && hintNo <= HINTS_PER_STAGE;
}

// Accepts one to three digits, so the sum stays at 999 or below and cannot overflow; "02" gives 2,
// while signs and spaces are refused. After a failure value may hold part of the number.
bool WholeNumber(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

// Tells a file that can't be opened from an empty one: both give empty text, but only the first
// sets found to false.
std::string ReadText(const std::filesystem::path& path, bool& found) {
    std::ifstream in(path);
    found = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

std::string HintPictureName(int stageNo, int hintNo) {
    char name[32];
    // Stage 3, hint 2 gives "hint.stage03.2". Loading and lookup both build the name here, so they
    // can't drift apart.
    std::snprintf(name, sizeof name, "hint.stage%02d.%d", stageNo, hintNo);
    return name;
}

std::string HintFileName(int stageNo, int hintNo) {
    char name[32];
    std::snprintf(name, sizeof name, "stage%02d-hint%d.png", stageNo, hintNo);
    return name;
}

std::string FormatHintIndex(const std::vector<HintIndexEntry>& entries) {
    std::string text = "# stage hint caption: the hint pictures in this folder (made by cratebound hints)\n";
    for (const HintIndexEntry& e : entries) {
        std::string caption = e.caption;
        for (char& c : caption) {
            // An entry is one line, so a line break inside a caption would be read back as a new
            // entry.
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        char head[16];
        std::snprintf(head, sizeof head, "%02d %d", e.stageNo, e.hintNo);
        text += head;
        if (!caption.empty()) {
            text += " " + caption;
        }
        text += "\n";
    }
    return text;
}

// Bad lines are reported in problems with their line number and skipped, so one mistake does not
// lose the other hints. Duplicates are kept in order for the loader to settle.
std::vector<HintIndexEntry> ParseHintIndex(const std::string& text, std::vector<std::string>& problems) {
    std::vector<HintIndexEntry> entries;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // getline leaves the carriage return of Windows line endings, which would otherwise end up
        // in the caption.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto firstSpace = line.find(' ');
        // Passes npos on as it is; npos + 1 would wrap to 0 and search from the start of the line.
        const auto secondSpace =
            firstSpace == std::string::npos ? firstSpace : line.find(' ', firstSpace + 1);
        HintIndexEntry e;
        const std::string stage = line.substr(0, firstSpace);
        // For "03 2 Jump first" the spaces are at 2 and 4, so the hint is the one character from
        // position 3. A line without a space gives an empty hint, which WholeNumber refuses.
        const std::string hint = firstSpace == std::string::npos
                                     ? std::string()
                                     : line.substr(firstSpace + 1, secondSpace == std::string::npos
                                                                       ? std::string::npos
                                                                       : secondSpace - firstSpace - 1);
        // The order matters: InRange sees the numbers only after both have been parsed.
        if (!WholeNumber(stage, e.stageNo) || !WholeNumber(hint, e.hintNo) || !InRange(e.stageNo, e.hintNo)) {
            problems.push_back(
                std::string(HINT_INDEX_FILE) + ":" + std::to_string(lineNo) +
                ": expected \"STAGE HINT caption\" with a stage from 1 to 20 and a hint from 1 to 3");
            continue;
        }
        if (secondSpace != std::string::npos) {
            e.caption = line.substr(secondSpace + 1);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

HintLoadResult LoadHintPictures(const std::string& directory) {
    HintLoadResult result;
    engine::PictureRegistry& registry = engine::Engine::Get().pictures;
    // The hints of an earlier load stay only if this folder lists them again.
    std::array<StageHintPictures, HINT_STAGE_COUNT> earlier{};
    std::array<std::array<bool, HINTS_PER_STAGE>, HINT_STAGE_COUNT> reloaded{};
    for (int stage = 1; stage <= HINT_STAGE_COUNT; ++stage) {
        // Remembers the ids in use before anything changes, so they can be reused or emptied
        // below.
        earlier[static_cast<std::size_t>(stage - 1)] = HintPictures(stage);
        captions[static_cast<std::size_t>(stage - 1)].fill(std::string());
    }

    const std::filesystem::path dir(directory);
    bool found = false;
    const std::string index = ReadText(dir / HINT_INDEX_FILE, found);
    // A missing index is no problem entry; it counts as an empty list, so hints from an earlier
    // load are dropped.
    const std::vector<HintIndexEntry> entries =
        found ? ParseHintIndex(index, result.problems) : std::vector<HintIndexEntry>{};
    for (const HintIndexEntry& e : entries) {
        const std::string file = HintFileName(e.stageNo, e.hintNo);
        engine::PngImage image;
        std::string error;
        // An unreadable picture is reported and skipped; unless another entry loads the same hint,
        // its earlier picture is emptied at the end.
        if (!engine::ReadPng((dir / file).string(), image, error)) {
            result.problems.push_back(file + ": " + error);
            continue;
        }
        engine::Picture picture;
        picture.name = HintPictureName(e.stageNo, e.hintNo);
        picture.width = image.width;
        picture.height = image.height;
        picture.pixels = std::move(image.pixels);
        const auto s = static_cast<std::size_t>(e.stageNo - 1);
        const auto k = static_cast<std::size_t>(e.hintNo - 1);
        // Reusing the id avoids a new registry entry on each reload. A newly added id is stored
        // here too, so a duplicate index line replaces the picture instead of adding a second one
        // under the same name.
        if (earlier[s][k] != engine::NO_PICTURE) {
            registry.Replace(earlier[s][k], std::move(picture));
        } else {
            earlier[s][k] = registry.Add(std::move(picture));
        }
        // Counts a hint listed twice once, while the later line's picture and caption win.
        if (!reloaded[s][k]) {
            ++result.loaded;
        }
        reloaded[s][k] = true;
        captions[s][k] = e.caption;
    }
    for (std::size_t s = 0; s < earlier.size(); ++s) {
        for (std::size_t k = 0; k < earlier[s].size(); ++k) {
            if (earlier[s][k] != engine::NO_PICTURE && !reloaded[s][k]) {
                registry.Replace(earlier[s][k], engine::Picture{}); // nameless: found no more
            }
        }
    }
    return result;
}

// Hint k sits at index k - 1; a stage out of range gives three NO_PICTURE ids.
StageHintPictures HintPictures(int stageNo) {
    StageHintPictures ids{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    if (stageNo < 1 || stageNo > HINT_STAGE_COUNT) {
        return ids;
    }
    const engine::PictureRegistry& registry = engine::Engine::Get().pictures;
    for (int k = 1; k <= HINTS_PER_STAGE; ++k) {
        ids[static_cast<std::size_t>(k - 1)] = registry.Find(HintPictureName(stageNo, k));
    }
    return ids;
}

std::string HintCaption(int stageNo, int hintNo) {
    // The range check runs first, since hint 0 would otherwise index far outside the array. A
    // caption is given only while its picture can be found.
    if (!InRange(stageNo, hintNo) ||
        HintPictures(stageNo)[static_cast<std::size_t>(hintNo - 1)] == engine::NO_PICTURE) {
        return {};
    }
    return captions[static_cast<std::size_t>(stageNo - 1)][static_cast<std::size_t>(hintNo - 1)];
}

} // namespace content
