/*
 * Turns input scripts, from a file or from command text, into held-key entries that can be looked
 * up by frame. Both readers split their input into lines, strip '#' comments, break the rest into
 * words and hand entry lines to ParseEntry, which checks the count with ParseInteger and the keys
 * with ParseKeys. Header lines are understood only by the file reader. Malformed content raises a
 * UsageError that starts with its position.
 */
#include "app/InputScript.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string StripComment(const std::string& line) {
    const auto hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

std::string Where(const std::string& source, int line) {
    return source + ":" + std::to_string(line) + ": ";
}

// The keys must form a single word: "10 LR" passes, while "10 L R" has three words and is refused,
// with the words joined again by single spaces for the message.
ScriptEntry ParseEntry(const std::vector<std::string>& words, const std::string& where) {
    if (words.size() != 2) {
        throw UsageError(where + "expected an entry \"COUNT KEYS\", found \"" + [&] {
            std::string joined;
            for (const auto& w : words) {
                joined += (joined.empty() ? "" : " ") + w;
            }
            return joined;
        }() + "\"");
    }
    ScriptEntry entry;
    long long count = 0;
    // The upper bound also keeps the narrowing to int below lossless.
    if (!ParseInteger(words[0], 1, 100000000, count)) {
        throw UsageError(where + "frame count must be a whole number of at least 1, found \"" + words[0] +
                         "\"");
    }
    entry.count = static_cast<int>(count);
    if (!ParseKeys(words[1], entry.keys)) {
        throw UsageError(where + "keys must be \"-\" or letters of L R J P B, found \"" + words[1] + "\"");
    }
    return entry;
}

} // namespace

// from_chars accepts neither leading blanks nor '+', and the ptr check refuses leftovers, so "12x"
// fails although 12 was read. value is written only on success.
bool ParseInteger(const std::string& text, long long min, long long max, long long& value) {
    if (text.empty()) {
        return false;
    }
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || v < min || v > max) {
        return false;
    }
    value = v;
    return true;
}

// keys is cleared first and filled letter by letter, so "LX" returns false with left already set.
// Order and repeats make no difference.
bool ParseKeys(const std::string& text, HeldKeys& keys) {
    keys = HeldKeys{};
    if (text == "-") {
        return true;
    }
    if (text.empty()) {
        return false;
    }
    for (char ch : text) {
        switch (ch) {
        case 'L':
            keys.left = true;
            break;
        case 'R':
            keys.right = true;
            break;
        case 'J':
            keys.jump = true;
            break;
        case 'P':
            keys.punch = true;
            break;
        case 'B':
            keys.makeBox = true;
            break;
        default:
            return false;
        }
    }
    return true;
}

// Letters come out in a fixed order, so keys parsed from "BJ" are written "JB"; the "-" for no
// keys can be parsed back.
std::string KeysText(const HeldKeys& keys) {
    std::string s;
    if (keys.left)
        s += 'L';
    if (keys.right)
        s += 'R';
    if (keys.jump)
        s += 'J';
    if (keys.punch)
        s += 'P';
    if (keys.makeBox)
        s += 'B';
    return s.empty() ? "-" : s;
}

// Summed in long long because 22 entries of 100000000 frames already exceed a 32-bit int.
long long InputScript::FrameCount() const {
    long long n = 0;
    for (const auto& e : entries) {
        n += e.count;
    }
    return n;
}

// Subtracting each passed count makes f relative to the next entry. With counts 3 and 2, f = 4 is
// not below 3, becomes 1, and picks the second entry.
HeldKeys InputScript::KeysAt(long long f) const {
    for (const auto& e : entries) {
        if (f < e.count) {
            return e.keys;
        }
        f -= e.count;
    }
    return HeldKeys{};
}

InputScript ReadScriptFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw UsageError(path + ": cannot read the input script: " + std::strerror(errno));
    }
    InputScript script;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const auto words = Words(StripComment(line));
        // Blank and comment-only lines are skipped after being counted, so error positions match
        // the lines of the file.
        if (words.empty()) {
            continue;
        }
        const std::string where = Where(path, lineNo);
        const std::string& head = words[0];
        // Headers may come in any order, and a repeated one replaces the earlier value.
        if (head == "stage" || head == "map" || head == "seed") {
            if (!script.entries.empty()) {
                throw UsageError(where + "the header \"" + head + "\" must come before the first entry");
            }
            if (words.size() != 2) {
                throw UsageError(where + "expected \"" + head + " VALUE\"");
            }
            long long value = 0;
            if (head == "stage") {
                if (!ParseInteger(words[1], 0, 21, value)) {
                    throw UsageError(where + "stage must be a number from 0 to 21, found \"" + words[1] +
                                     "\"");
                }
                script.stage = static_cast<int>(value);
            } else if (head == "seed") {
                if (!ParseInteger(words[1], 0, 4294967295LL, value)) {
                    throw UsageError(where + "seed must be a number from 0 to 4294967295, found \"" +
                                     words[1] + "\"");
                }
                script.seed = static_cast<std::uint64_t>(value);
            } else {
                // A relative map path is joined to the script's folder, so "map m.txt" in
                // "a/run.txt" gives "a/m.txt"; an absolute one replaces base.
                const std::filesystem::path base = std::filesystem::path(path).parent_path();
                script.mapPath = (base / words[1]).string();
            }
            continue;
        }
        script.entries.push_back(ParseEntry(words, where));
    }
    return script;
}

// Comments are stripped after the split, so one ends at the next ';': "5 L # x; 3 R" gives two
// entries. A header such as "stage 3" fails in ParseEntry, as "stage" is no count.
InputScript ParseScriptText(const std::string& text) {
    InputScript script;
    std::string normalized = text;
    for (char& ch : normalized) {
        if (ch == ';') {
            ch = '\n';
        }
    }
    std::istringstream in(normalized);
    std::string piece;
    int entryNo = 0;
    while (std::getline(in, piece)) {
        const auto words = Words(StripComment(piece));
        if (words.empty()) {
            continue;
        }
        // Counts entries, not lines, since empty pieces are skipped before this.
        ++entryNo;
        script.entries.push_back(ParseEntry(words, Where("--input", entryNo)));
    }
    return script;
}
