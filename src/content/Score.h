#pragma once
// The small score format of the music tracks (described at the top of content/music/day.txt):
// parsing into voices and sections, and rendering into one looping mono track.

#include "content/Synth.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A mistake in a score, with "file:line: what" as its message.
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScoreNote {
    int midi = -1;   // -1 for a rest
    char drum = 0;   // 'k', 's' or 'h' on a noise voice
    float beats = 1; // quarter notes
};

struct ScoreVoice {
    std::string name;
    synth::Wave wave = synth::Wave::SQUARE;
    float volume = 0.2f;
    float duty = 0.5f;
    std::map<std::string, std::vector<ScoreNote>> sections;
};

struct Score {
    float tempo = 120;
    std::vector<ScoreVoice> voices;
    std::vector<std::string> form;

    // Quarter notes in one pass through the form.
    float Beats() const;
    float Seconds() const { return Beats() * 60.0f / tempo; }
};

// Throws ScoreError naming `source` and the line of the first mistake.
Score ParseScore(std::string_view text, const std::string& source);
// One pass through the form, levelled so the loudest sample is at 60 % of full scale.
std::vector<std::int16_t> RenderScore(const Score& score);

} // namespace content
