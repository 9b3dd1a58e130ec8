/*
 * Reads an action file line by line into a list of checked actions. Each line is stripped of its
 * comment and split into words; blank results are skipped, and the rest are parsed into an action
 * that remembers its file and line. The first bad line ends the reading with a UsageError, so a
 * caller gets the complete list or nothing.
 */
#include "app/UiActions.h"

#include "app/InputScript.h"
#include "app/UsageError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// Upper limit for the frame number, also quoted in the error text.
constexpr long long MAX_FRAME = 100000000;

const std::pair<const char*, engine::Key> KEYS[] = {
    {"left", engine::Key::Left},     {"right", engine::Key::Right}, {"space", engine::Key::Space},
    {"z", engine::Key::Z},           {"x", engine::Key::X},         {"r", engine::Key::R},
    {"escape", engine::Key::Escape},
};

// Cuts the line at the first '#', wherever it stands, then splits on whitespace: "5 tap A # go"
// gives three words.
std::vector<std::string> Words(const std::string& line) {
    const auto hash = line.find('#');
    std::istringstream in(hash == std::string::npos ? line : line.substr(0, hash));
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// Needs at least one word, since words[0] is read unchecked; the caller skips empty lines.
UiAction Parse(const std::vector<std::string>& words, const std::string& where) {
    UiAction a;
    a.where = where;
    if (!ParseInteger(words[0], 1, MAX_FRAME, a.frame)) {
        throw UsageError(where + ": the frame must be a whole number from 1 to " + std::to_string(MAX_FRAME) +
                         ", found \"" + words[0] + "\"");
    }
    // A line holding only a frame leaves the verb empty and falls through to the last error.
    const std::string verb = words.size() > 1 ? words[1] : "";
    if (verb == "tap" || verb == "press" || verb == "release") {
        if (words.size() != 3) {
            throw UsageError(where + ": expected \"FRAME " + verb + " NAME\"");
        }
        a.kind = verb == "tap"     ? UiAction::Kind::TAP
                 : verb == "press" ? UiAction::Kind::PRESS
                                   : UiAction::Kind::RELEASE;
        a.name = words[2];
        return a;
    }
    if (verb == "key") {
        if (words.size() != 4 || (words[3] != "down" && words[3] != "up")) {
            throw UsageError(where + ": expected \"FRAME key KEY down|up\"");
        }
        a.kind = UiAction::Kind::KEY;
        a.name = words[2];
        a.down = words[3] == "down";
        for (const auto& [keyName, key] : KEYS) {
            if (a.name == keyName) {
                a.key = key;
                return a;
            }
        }
        throw UsageError(where + ": unknown key \"" + a.name + "\" (left right space z x r escape)");
    }
    throw UsageError(where + ": expected tap, press, release or key after the frame, found \"" + verb + "\"");
}

} // namespace

std::vector<UiAction> ReadActionsFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw UsageError(path + ": cannot read the actions: " + std::strerror(errno));
    }
    std::vector<UiAction> actions;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so messages give the real line number.
        ++lineNo;
        const auto words = Words(line);
        if (words.empty()) {
            continue;
        }
        UiAction a = Parse(words, path + ":" + std::to_string(lineNo));
        // Equal frames are accepted and keep file order; after frame 5, another 5 passes and 4 is
        // refused.
        if (!actions.empty() && a.frame < actions.back().frame) {
            throw UsageError(a.where + ": frame " + std::to_string(a.frame) + " comes after frame " +
                             std::to_string(actions.back().frame) + "; frames never go backwards");
        }
        actions.push_back(std::move(a));
    }
    return actions;
}
