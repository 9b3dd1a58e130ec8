/*
 * Adds tones sample by sample into a float buffer, then rounds the sum to 16-bit samples. Floats
 * let the sum pass 1.0 until the conversion scales or clamps it. The noise register belongs to the
 * buffer and runs on from tone to tone, so the order of Add calls affects the result.
 */
#include "content/Synth.h"

#include "engine/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

namespace {
constexpr float RATE = static_cast<float>(engine::AUDIO_SAMPLE_RATE);

// The release factor multiplies whatever level is reached, so a tone shorter than its release
// never gets to full level. An attack or decay of 0 skips its branch and its division.
float Level(const Envelope& e, float t, float length) {
    float level;
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    const float untilEnd = length - t;
    if (untilEnd < e.release) {
        level *= std::max(untilEnd, 0.0f) / e.release;
    }
    return level;
}
} // namespace

float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

Buffer::Buffer(float seconds) : mix(static_cast<std::size_t>(std::ceil(seconds * RATE)), 0.0f) {}

float Buffer::Seconds() const {
    return static_cast<float>(mix.size()) / RATE;
}

void Buffer::Add(const Tone& tone) {
    const std::size_t first = static_cast<std::size_t>(tone.start * RATE);
    const std::size_t count = static_cast<std::size_t>(tone.length * RATE);
    const float endHz = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    // tone.freq must be above zero for the division and the log. A slide from 880 to 110 Hz is at
    // 311 Hz halfway, the geometric mean, so equal times cover equal musical intervals.
    const float ratio = std::log(endHz / tone.freq);
    double phase = 0;
    float held = 0;
    // Noise is resampled at a rate tied to the pitch, which colours it from rumble to hiss.
    double noisePhase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        float hz = tone.freq * std::exp(ratio * along);
        if (tone.vibratoDepth > 0) {
            hz *= std::pow(2.0f, tone.vibratoDepth * std::sin(6.2831853f * tone.vibratoHz * t) / 12.0f);
        }
        float v = 0;
        switch (tone.wave) {
        case Wave::SQUARE:
            v = phase < tone.duty ? 1.0f : -1.0f;
            break;
        case Wave::TRIANGLE:
            v = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
            break;
        case Wave::NOISE:
            // At 9000 Hz the register steps about every 4.9 samples, and the value is held in
            // between.
            noisePhase += hz / RATE;
            while (noisePhase >= 1) {
                noisePhase -= 1;
                const std::uint32_t bit = ((noise >> 0) ^ (noise >> 1)) & 1u;
                noise = (noise >> 1) | (bit << 22);
                held = (noise & 1u) ? 1.0f : -1.0f;
            }
            v = held;
            break;
        }
        // Wraps phase into [0, 1), the range the square and triangle formulas expect.
        phase += hz / RATE;
        phase -= std::floor(phase);
        mix[first + i] += v * tone.volume * Level(tone.env, t, tone.length);
    }
}

std::vector<std::int16_t> Buffer::ToPcm(float peak) const {
    float loudest = 0;
    for (float s : mix) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A loudest sample of 1.4 with peak 0.7 gives a gain of 0.5. A silent buffer gets 0 instead of
    // a division by zero.
    const float gain = loudest > 0 ? peak / loudest : 0;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(mix[i] * gain * 32767.0f));
    }
    return out;
}

std::vector<std::int16_t> Buffer::ToPcmUnscaled() const {
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

} // namespace content::synth
