/*
 * Builds short sound effects out of synthesiser tones and stores them as named clips in the
 * engine's registry. Each recipe function mixes its tones into a fresh Buffer, Recipes pairs the
 * functions with clip names, and LoadSounds converts and registers the results. LoadSilentSounds
 * registers the same names without samples; whichever of the two meets a name first wins, because
 * both skip names already present. FillSounds looks clips up by name, so its strings must match
 * the table.
 */
#include "content/Sounds.h"

#include "content/Synth.h"
#include "engine/Engine.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::NoteHz;
using synth::Tone;
using synth::Wave;

// The three shapes differ mostly in sustain: HIT falls to a quarter of full level in about 0.03 s,
// PLUCK settles at 0.4, and HELD stays at 0.8 until its release.
constexpr Envelope PLUCK{0.002f, 0.08f, 0.4f, 0.03f};
constexpr Envelope HIT{0.001f, 0.03f, 0.25f, 0.05f};
constexpr Envelope HELD{0.005f, 0.05f, 0.8f, 0.05f};

// Vibrato isn't a parameter: recipes that want it set it on the returned tone before adding it.
Tone Make(Wave wave, float start, float length, float freq, float freqEnd, float volume, Envelope env,
          float duty = 0.5f) {
    Tone t;
    t.wave = wave;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.freqEnd = freqEnd;
    t.volume = volume;
    t.env = env;
    t.duty = duty;
    return t;
}

// A short whoosh and a low thump: a fist meeting something.
Buffer Punch() {
    // The buffer has to outlast its tones, since Add drops samples past the end. Here the last
    // tone ends at 0.01 + 0.16 = 0.17 s.
    Buffer b(0.2f);
    b.Add(Make(Wave::NOISE, 0, 0.09f, 9000, 2500, 0.5f, HIT));
    b.Add(Make(Wave::SQUARE, 0.01f, 0.14f, 180, 55, 0.6f, HIT, 0.4f));
    b.Add(Make(Wave::TRIANGLE, 0.01f, 0.16f, 110, 45, 0.7f, HIT));
    return b;
}

// A quick rising sparkle: something appears.
Buffer MakeBox() {
    Buffer b(0.45f);
    // MIDI numbers of a rising major chord. Notes start 0.05 s apart but last 0.12 s, so they
    // overlap, and the triangle doubles each one an octave up.
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        b.Add(Make(Wave::SQUARE, 0.05f * static_cast<float>(i), 0.12f, NoteHz(notes[i]), 0, 0.3f, PLUCK,
                   0.25f));
        b.Add(Make(Wave::TRIANGLE, 0.05f * static_cast<float>(i), 0.16f, NoteHz(notes[i] + 12), 0, 0.2f,
                   PLUCK));
    }
    return b;
}

// Two low buzzes going down: "no".
Buffer NotMakeBox() {
    Buffer b(0.32f);
    b.Add(Make(Wave::SQUARE, 0, 0.12f, NoteHz(50), 0, 0.5f, HELD, 0.25f));
    b.Add(Make(Wave::SQUARE, 0.15f, 0.16f, NoteHz(46), 0, 0.5f, HELD, 0.25f));
    return b;
}

// A wobbly fall in pitch.
Buffer Miss() {
    Buffer b(0.9f);
    // Both tones fall three octaves, 880 to 110 Hz and 440 to 55 Hz, so they stay an octave apart
    // but for the wobble on this one.
    Tone t = Make(Wave::SQUARE, 0, 0.85f, 880, 110, 0.5f, Envelope{0.005f, 0.2f, 0.7f, 0.2f}, 0.5f);
    t.vibratoHz = 9;
    t.vibratoDepth = 0.7f;
    b.Add(t);
    b.Add(Make(Wave::TRIANGLE, 0, 0.85f, 440, 55, 0.4f, Envelope{0.005f, 0.2f, 0.7f, 0.2f}));
    return b;
}

// A short fanfare ending on a held major chord.
Buffer Clear() {
    Buffer b(1.5f);
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        b.Add(Make(Wave::SQUARE, 0.1f * static_cast<float>(i), 0.1f, NoteHz(run[i]), 0, 0.28f, PLUCK, 0.5f));
    }
    // The run ends at 0.4 s; the chord sounds its four notes together from 0.42 s. Each is quieter
    // than in the run because the four add up.
    for (int n : {72, 76, 79, 84}) {
        b.Add(Make(Wave::SQUARE, 0.42f, 1.0f, NoteHz(n), 0, 0.16f, Envelope{0.01f, 0.3f, 0.5f, 0.4f}, 0.25f));
    }
    b.Add(Make(Wave::TRIANGLE, 0.42f, 1.05f, NoteHz(48), 0, 0.5f, Envelope{0.01f, 0.3f, 0.6f, 0.4f}));
    return b;
}

// A dull wooden thud.
Buffer LandingBox() {
    Buffer b(0.2f);
    b.Add(Make(Wave::TRIANGLE, 0, 0.18f, 150, 45, 0.8f, HIT));
    b.Add(Make(Wave::NOISE, 0, 0.06f, 2500, 600, 0.35f, HIT));
    return b;
}

// A springy boing.
Buffer JumpRamp() {
    Buffer b(0.4f);
    Tone t = Make(Wave::SQUARE, 0, 0.36f, 180, 900, 0.45f, Envelope{0.003f, 0.1f, 0.6f, 0.12f}, 0.35f);
    t.vibratoHz = 18;
    t.vibratoDepth = 1.0f;
    b.Add(t);
    b.Add(Make(Wave::TRIANGLE, 0, 0.3f, 90, 400, 0.4f, Envelope{0.003f, 0.1f, 0.6f, 0.12f}));
    return b;
}

// Crunching wood: crackles over a thump.
Buffer BreakBox() {
    Buffer b(0.4f);
    b.Add(Make(Wave::NOISE, 0, 0.3f, 6000, 1500, 0.45f, Envelope{0.001f, 0.08f, 0.3f, 0.15f}));
    // Crackles 0.03 s long and 0.045 s apart leave gaps of 0.015 s. Being shorter than HIT's
    // release of 0.05 s, each one is already fading when it starts.
    for (int i = 0; i < 6; ++i) {
        b.Add(Make(Wave::NOISE, 0.03f + 0.045f * static_cast<float>(i), 0.03f, 12000, 4000, 0.35f, HIT));
    }
    b.Add(Make(Wave::TRIANGLE, 0, 0.2f, 160, 60, 0.6f, HIT));
    return b;
}

// A metallic clang and a rattle.
Buffer BreakCannon() {
    Buffer b(0.7f);
    // The ringing pitches aren't whole multiples of one another (1480 / 620 is about 2.39), which
    // the ear takes for metal rather than a single note.
    const Envelope ring{0.001f, 0.15f, 0.25f, 0.35f};
    b.Add(Make(Wave::SQUARE, 0, 0.6f, 620, 560, 0.25f, ring, 0.3f));
    b.Add(Make(Wave::SQUARE, 0, 0.5f, 931, 880, 0.18f, ring, 0.45f));
    b.Add(Make(Wave::TRIANGLE, 0, 0.6f, 1480, 1400, 0.2f, ring));
    b.Add(Make(Wave::NOISE, 0, 0.25f, 8000, 3000, 0.4f, HIT));
    b.Add(Make(Wave::TRIANGLE, 0, 0.25f, 120, 50, 0.6f, HIT));
    return b;
}

// Click-clack of a handle.
Buffer Lever() {
    Buffer b(0.2f);
    b.Add(Make(Wave::NOISE, 0, 0.03f, 14000, 8000, 0.5f, HIT));
    b.Add(Make(Wave::SQUARE, 0, 0.04f, 1400, 900, 0.25f, HIT, 0.5f));
    b.Add(Make(Wave::NOISE, 0.09f, 0.04f, 10000, 6000, 0.5f, HIT));
    b.Add(Make(Wave::SQUARE, 0.09f, 0.06f, 1000, 700, 0.25f, HIT, 0.5f));
    return b;
}

// A bright two-note blip.
Buffer Button() {
    Buffer b(0.18f);
    b.Add(Make(Wave::SQUARE, 0, 0.06f, NoteHz(79), 0, 0.35f, PLUCK, 0.25f));
    b.Add(Make(Wave::SQUARE, 0.06f, 0.1f, NoteHz(86), 0, 0.35f, PLUCK, 0.25f));
    return b;
}

// A clean bell-like ding for judging the volume.
Buffer SoundTest() {
    Buffer b(0.5f);
    const Envelope bell{0.002f, 0.1f, 0.35f, 0.3f};
    b.Add(Make(Wave::TRIANGLE, 0, 0.48f, NoteHz(84), 0, 0.6f, bell));
    b.Add(Make(Wave::SQUARE, 0, 0.3f, NoteHz(96), 0, 0.08f, bell, 0.125f));
    return b;
}

const std::vector<std::pair<std::string, std::function<Buffer()>>>& Recipes() {
    static const std::vector<std::pair<std::string, std::function<Buffer()>>> recipes = {
        {"se.punch", Punch},       {"se.makeBox", MakeBox},   {"se.notMakeBox", NotMakeBox},
        {"se.miss", Miss},         {"se.clear", Clear},       {"se.landingBox", LandingBox},
        {"se.jumpRamp", JumpRamp}, {"se.breakBox", BreakBox}, {"se.breakCannon", BreakCannon},
        {"se.lever", Lever},       {"se.button", Button},     {"se.soundTest", SoundTest},
    };
    return recipes;
}

} // namespace

void LoadSounds() {
    auto& clips = engine::Engine::Get().clips;
    for (const auto& [name, recipe] : Recipes()) {
        // Checked before recipe() runs, so a registered clip costs no synthesis. An empty clip
        // from LoadSilentSounds counts as registered too and stays silent.
        if (clips.Find(name) != engine::NO_CLIP) {
            continue;
        }
        engine::AudioClip clip;
        clip.name = name;
        // Every effect is scaled to the same peak, so the volumes in a recipe only balance its own
        // tones.
        clip.samples = recipe().ToPcm(0.7f);
        clips.Add(std::move(clip));
    }
}

void LoadSilentSounds() {
    auto& clips = engine::Engine::Get().clips;
    for (const auto& entry : Recipes()) {
        if (clips.Find(entry.first) == engine::NO_CLIP) {
            clips.Add(engine::AudioClip{entry.first, {}, false});
        }
    }
}

void FillSounds(Sounds& sounds) {
    // Loading comes first, as a name that isn't registered would give NO_CLIP below. After
    // LoadSilentSounds it adds nothing, and the fields point to the empty clips.
    LoadSounds();
    const auto& clips = engine::Engine::Get().clips;
    sounds.punchSE = clips.Find("se.punch");
    sounds.makeBoxSE = clips.Find("se.makeBox");
    sounds.notMakeBoxSE = clips.Find("se.notMakeBox");
    sounds.missSE = clips.Find("se.miss");
    sounds.clearSE = clips.Find("se.clear");
    sounds.landingBoxSE = clips.Find("se.landingBox");
    sounds.jumpRampJumpSE = clips.Find("se.jumpRamp");
    sounds.breakBoxSE = clips.Find("se.breakBox");
    sounds.breakCannonSE = clips.Find("se.breakCannon");
    sounds.leverSE = clips.Find("se.lever");
    sounds.buttonSE = clips.Find("se.button");
    sounds.soundTest = clips.Find("se.soundTest");
}

} // namespace content
