#pragma once
// Input scripts of the headless tools: entries "COUNT KEYS" (hold KEYS for COUNT frames; KEYS is
// "-" or letters of L R J P B), with optional header lines "stage N", "map PATH" and "seed S"
// before the first entry of a file. '#' starts a comment.

#include "app/UsageError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HeldKeys {
    bool left = false, right = false, jump = false, punch = false, makeBox = false;
    friend bool operator==(const HeldKeys&, const HeldKeys&) = default;
};

struct ScriptEntry {
    int count = 1;
    HeldKeys keys;
};

struct InputScript {
    std::vector<ScriptEntry> entries;
    std::optional<int> stage;
    std::optional<std::string> mapPath; // already resolved against the script's folder
    std::optional<std::uint64_t> seed;

    long long FrameCount() const;
    // The keys held in frame update number f (0-based); none past the end of the script.
    HeldKeys KeysAt(long long f) const;
};

// Reads a script file; throws UsageError "FILE:LINE: what is wrong".
InputScript ReadScriptFile(const std::string& path);
// Parses --input text: entries separated by ';' or newlines, no headers; errors name "--input".
InputScript ParseScriptText(const std::string& text);

// Parses "L", "RJ", "-" ...; answers false for anything else.
bool ParseKeys(const std::string& text, HeldKeys& keys);
std::string KeysText(const HeldKeys& keys);
// Whole decimal number within [min, max].
bool ParseInteger(const std::string& text, long long min, long long max, long long& value);
