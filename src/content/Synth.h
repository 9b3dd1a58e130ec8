#pragma once
// A tiny synthesiser: square, triangle and noise voices under envelopes, mixed in floats at
// 44.1 kHz and turned into 16-bit samples at the end. Deterministic: the noise is an LFSR.

#include <cstdint>
#include <vector>

namespace content::synth {

enum class Wave { SQUARE, TRIANGLE, NOISE };

struct Envelope {
    float attack = 0.004f; // seconds to full level
    float decay = 0.05f;   // seconds from full level to the sustain level
    float sustain = 0.7f;  // level while held
    float release = 0.03f; // seconds to silence at the end of the note
};

struct Tone {
    Wave wave = Wave::SQUARE;
    float start = 0;     // seconds into the buffer
    float length = 0.1f; // seconds, release included
    float freq = 440;    // Hz at the start
    float freqEnd = 0;   // Hz at the end (0: same as freq); slides exponentially
    float volume = 0.3f;
    float duty = 0.5f;      // square only
    float vibratoHz = 0;    // pitch wobble
    float vibratoDepth = 0; // in semitones
    Envelope env;
};

class Buffer {
public:
    explicit Buffer(float seconds);
    void Add(const Tone& tone);
    float Seconds() const;
    // Scales so that the loudest sample reaches `peak` of full scale, then converts.
    std::vector<std::int16_t> ToPcm(float peak = 0.7f) const;
    // Converts as is, clamping (used when the level is set by the score).
    std::vector<std::int16_t> ToPcmUnscaled() const;
    std::vector<float>& Samples() { return mix; }

private:
    std::vector<float> mix;
    std::uint32_t noise = 0x1234567u;
};

// Frequency of a MIDI note number (69 is A4, 440 Hz).
float NoteHz(int midi);

} // namespace content::synth
