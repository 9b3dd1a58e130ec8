/*
 * Turns score text into voices that hold named sections of notes, then plays those sections in the
 * order of the form into one run of 16-bit samples. ParseScore reads the text line by line, hands
 * each note word to ParseNote and finally checks that all voices cover the form with equal beats.
 * Score::Beats and RenderScore lean on that check: Beats measures only the first voice, and
 * rendering looks sections up without a fallback.
 */
#include "content/Score.h"

#include "engine/AudioClip.h"

#include <cmath>
#include <sstream>

namespace content {

namespace {

using synth::Envelope;
using synth::Tone;
using synth::Wave;

std::string Where(const std::string& source, int line) {
    return source + ":" + std::to_string(line) + ": ";
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// std::stof stops at the first character it can't use, so its count is compared with the word's
// size: "1.5x" uses 3 of 4 characters and is refused. It also accepts "nan" and "inf", which
// isfinite turns away. All these failures meet in the catch and leave as a ScoreError.
float Number(const std::string& word, const std::string& where) {
    try {
        std::size_t used = 0;
        const float v = std::stof(word, &used);
        if (used != word.size() || !std::isfinite(v)) {
            throw std::invalid_argument(word);
        }
        return v;
    } catch (const std::exception&) {
        throw ScoreError(where + "'" + word + "' is not a number");
    }
}

// Fills midi for a pitched note or drum for a noise voice; a rest fills neither, and RenderScore
// tells the three apart by that. The voice's wave must be set already, since it decides which
// pitches are legal.
ScoreNote ParseNote(const std::string& token, const ScoreVoice& voice, const std::string& where) {
    const std::size_t slash = token.find('/');
    if (slash == std::string::npos || slash == 0) {
        throw ScoreError(where + "note '" + token + "' needs a pitch and a length, like c5/4");
    }
    const std::string pitch = token.substr(0, slash);
    std::string length = token.substr(slash + 1);
    ScoreNote note;
    const bool dotted = !length.empty() && length.back() == '.';
    if (dotted) {
        length.pop_back();
    }
    // The dot is gone by now, so "c5/." arrives with an empty length and fails. Matching whole
    // strings also means stoi below can't throw or give zero.
    if (length != "1" && length != "2" && length != "4" && length != "8" && length != "16") {
        throw ScoreError(where + "note '" + token + "' has length '" + length + "'; use 1, 2, 4, 8 or 16");
    }
    // A whole note is 4 beats: "8" gives 4 / 8 = 0.5, and "8." gives 0.75.
    note.beats = 4.0f / static_cast<float>(std::stoi(length)) * (dotted ? 1.5f : 1.0f);
    if (pitch == "r") {
        return note;
    }
    if (voice.wave == Wave::NOISE) {
        if (pitch != "k" && pitch != "s" && pitch != "h") {
            throw ScoreError(where + "noise voice '" + voice.name + "' plays k, s, h or r, not '" + pitch +
                             "'");
        }
        note.drum = pitch[0];
        return note;
    }
    // Semitones above c. Octaves change at c, not at a, so a and b hold the high values 9 and 11
    // of the same octave.
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    const char letter = pitch[0];
    if (letter < 'a' || letter > 'g') {
        throw ScoreError(where + "note '" + token + "' does not start with a to g or r");
    }
    int semis = STEPS[letter - 'a'];
    std::size_t i = 1;
    if (i < pitch.size() && (pitch[i] == '#' || pitch[i] == 'b')) {
        semis += pitch[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one character may be left here, which refuses both "c" and "c10".
    if (i + 1 != pitch.size() || pitch[i] < '0' || pitch[i] > '8') {
        throw ScoreError(where + "note '" + token + "' needs one octave digit 0 to 8");
    }
    // c5 gives 12 * 6 + 0 = 72 and bb3 gives 12 * 4 + 10 = 58. The lowest result is 11, for cb0,
    // so a pitch never collides with the -1 of a rest.
    note.midi = 12 * (pitch[i] - '0' + 1) + semis;
    return note;
}

float SectionBeats(const std::vector<ScoreNote>& notes) {
    float beats = 0;
    for (const auto& n : notes) {
        beats += n.beats;
    }
    return beats;
}

} // namespace

float Score::Beats() const {
    float total = 0;
    if (voices.empty()) {
        return 0;
    }
    for (const auto& section : form) {
        auto it = voices.front().sections.find(section);
        total += it == voices.front().sections.end() ? 0 : SectionBeats(it->second);
    }
    return total;
}

Score ParseScore(std::string_view text, const std::string& source) {
    Score score;
    int lineNo = 0;
    int formLine = 0;
    std::size_t pos = 0;
    // When no newline is left, find returns npos and min cuts it to the text size; pos then
    // becomes size + 1, which ends the loop. Because of the <=, empty text still makes one pass,
    // so lineNo is at least 1 in the errors after the loop.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const auto words = Words(line);
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        const std::string where = Where(source, lineNo);
        if (words[0] == "tempo") {
            if (words.size() != 2) {
                throw ScoreError(where + "tempo takes one number");
            }
            score.tempo = Number(words[1], where);
            if (score.tempo < 20 || score.tempo > 400) {
                throw ScoreError(where + "tempo must be between 20 and 400");
            }
        } else if (words[0] == "voice") {
            if (words.size() < 4 || words.size() > 5) {
                throw ScoreError(where + "voice takes a name, a wave, a volume and for squares a duty");
            }
            ScoreVoice v;
            v.name = words[1];
            if (words[2] == "square") {
                v.wave = Wave::SQUARE;
            } else if (words[2] == "triangle") {
                v.wave = Wave::TRIANGLE;
            } else if (words[2] == "noise") {
                v.wave = Wave::NOISE;
            } else {
                throw ScoreError(where + "unknown wave '" + words[2] + "'");
            }
            v.volume = Number(words[3], where);
            if (words.size() == 5) {
                v.duty = Number(words[4], where);
            }
            for (const auto& other : score.voices) {
                if (other.name == v.name) {
                    throw ScoreError(where + "voice '" + v.name + "' is declared twice");
                }
            }
            score.voices.push_back(v);
        } else if (words[0] == "form") {
            // A later form line replaces an earlier one. Section names aren't looked up yet, as
            // their notes may come further down.
            score.form.assign(words.begin() + 1, words.end());
            formLine = lineNo;
        } else {
            // "voice SECTION: notes..."
            ScoreVoice* voice = nullptr;
            // A voice must be declared above its notes. The pointer is found anew for each line,
            // since push_back on voices may move the elements.
            for (auto& v : score.voices) {
                if (v.name == words[0]) {
                    voice = &v;
                }
            }
            if (voice == nullptr) {
                throw ScoreError(where + "unknown voice or statement '" + words[0] + "'");
            }
            if (words.size() < 2 || words[1].back() != ':') {
                throw ScoreError(where + "expected '" + words[0] + " SECTION: notes'");
            }
            const std::string section = words[1].substr(0, words[1].size() - 1);
            // operator[] creates the section on first use and returns the existing one later, so a
            // long section can be spread over several lines.
            auto& notes = voice->sections[section];
            for (std::size_t i = 2; i < words.size(); ++i) {
                if (words[i] != "|") {
                    notes.push_back(ParseNote(words[i], *voice, where));
                }
            }
        }
    }
    if (score.voices.empty()) {
        throw ScoreError(Where(source, lineNo) + "the score has no voices");
    }
    if (score.form.empty()) {
        throw ScoreError(Where(source, lineNo) + "the score has no form");
    }
    // Every voice must fill every section of the form with the same number of beats.
    for (const auto& section : score.form) {
        // The first voice is the measure for the rest. It's also the first one visited, so a
        // section it lacks is reported before at() below could throw.
        const ScoreVoice& first = score.voices.front();
        for (const auto& v : score.voices) {
            auto it = v.sections.find(section);
            if (it == v.sections.end()) {
                throw ScoreError(Where(source, formLine) + "voice '" + v.name + "' has no section '" +
                                 section + "'");
            }
            const float beats = SectionBeats(it->second);
            const float expected = SectionBeats(first.sections.at(section));
            if (std::fabs(beats - expected) > 1e-3f) {
                std::ostringstream msg;
                msg << "section '" << section << "': voice '" << v.name << "' has " << beats << " beats, '"
                    << first.name << "' has " << expected;
                throw ScoreError(Where(source, formLine) + msg.str());
            }
        }
    }
    return score;
}

std::vector<std::int16_t> RenderScore(const Score& score) {
    const float beatSeconds = 60.0f / score.tempo;
    synth::Buffer buffer(score.Seconds());
    for (const auto& voice : score.voices) {
        // Each voice starts again at zero and is mixed over the ones before it. Rests add no tone
        // but still move the position on.
        float at = 0;
        for (const auto& section : score.form) {
            for (const auto& note : voice.sections.at(section)) {
                const float length = note.beats * beatSeconds;
                Tone t;
                t.start = at;
                t.volume = voice.volume;
                t.duty = voice.duty;
                if (note.drum != 0) {
                    t.wave = Wave::NOISE;
                    t.env = Envelope{0.001f, 0.03f, 0.2f, 0.04f};
                    // The kick is two tones with one start: a triangle falling from 140 to 45 Hz
                    // and a short noise click. The caps keep a drum inside its own note: at tempo
                    // 120 a 16th lasts 0.125 s and cuts the thump's 0.14 s.
                    if (note.drum == 'k') {
                        Tone thump = t;
                        thump.wave = Wave::TRIANGLE;
                        thump.freq = 140;
                        thump.freqEnd = 45;
                        thump.length = std::min(length, 0.14f);
                        thump.volume = voice.volume * 3.5f;
                        buffer.Add(thump);
                        t.freq = 1800;
                        t.length = std::min(length, 0.04f);
                    } else if (note.drum == 's') {
                        t.freq = 7000;
                        t.freqEnd = 4000;
                        t.length = std::min(length, 0.12f);
                        t.volume = voice.volume * 1.3f;
                    } else {
                        t.freq = 16000;
                        t.length = std::min(length, 0.035f);
                        t.volume = voice.volume * 0.8f;
                    }
                    buffer.Add(t);
                } else if (note.midi >= 0) {
                    t.wave = voice.wave;
                    t.freq = synth::NoteHz(note.midi);
                    t.length = length;
                    // Outside the bass case, release takes at most a third of the note, so short
                    // notes keep some body: 0.125 s gives about 0.042 s instead of 0.06.
                    t.env = voice.wave == Wave::TRIANGLE && voice.name == "bass"
                                ? Envelope{0.004f, 0.08f, 0.75f, 0.04f}
                                : Envelope{0.004f, 0.12f, 0.55f, std::min(0.06f, length / 3)};
                    buffer.Add(t);
                }
                at += length;
            }
        }
    }
    // ToPcm rescales the whole mix, so voice volumes only set the balance between voices; doubling
    // all of them changes nothing.
    return buffer.ToPcm(0.6f);
}

} // namespace content
