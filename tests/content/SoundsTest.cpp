/*
 * Checks the samples of the sound effects and music tracks, and the text format for scores with
 * its parser and renderer. The clip tests let FillSounds or FillMusics hand out clip ids, resolve
 * them through the engine's registry and reduce the samples to a peak and an RMS level. The score
 * tests work on inline text instead: ParseScore yields voices with named sections, RenderScore
 * turns them into samples, and bad text throws a ScoreError.
 */
#include "content/Sounds.h"
#include "content/Musics.h"
#include "content/Score.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Both values are on the 16-bit sample scale, where 32768 is the largest possible magnitude.
struct Level {
    int peak = 0;
    double rms = 0;
};

Level Measure(const std::vector<std::int16_t>& s) {
    Level l;
    double sum = 0;
    for (auto v : s) {
        l.peak = std::max(l.peak, std::abs(static_cast<int>(v)));
        sum += static_cast<double>(v) * v;
    }
    // No samples gives 0 for both values, which fails the loudness checks instead of dividing by
    // zero.
    l.rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    return l;
}

TEST(Sounds, EveryEffectIsAudibleUnclippedAndShort) {
    Sounds sounds;
    content::FillSounds(sounds);
    const engine::ClipId ids[] = {sounds.punchSE,        sounds.makeBoxSE,  sounds.notMakeBoxSE,
                                  sounds.missSE,         sounds.clearSE,    sounds.landingBoxSE,
                                  sounds.jumpRampJumpSE, sounds.breakBoxSE, sounds.breakCannonSE,
                                  sounds.leverSE,        sounds.buttonSE,   sounds.soundTest};
    std::vector<engine::ClipId> seen;
    for (engine::ClipId id : ids) {
        const engine::AudioClip* clip = engine::Engine::Get().clips.Get(id);
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name);
        EXPECT_FALSE(clip->loop);
        const double seconds = static_cast<double>(clip->samples.size()) / engine::AUDIO_SAMPLE_RATE;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 2.0);
        const Level l = Measure(clip->samples);
        EXPECT_GT(l.peak, 16000); // loud enough to hear over the music
        EXPECT_LT(l.peak, 32000); // headroom: never at full scale
        EXPECT_GT(l.rms, 1500);
        // Ends in silence, so a one-shot never clicks off.
        EXPECT_LT(std::abs(static_cast<int>(clip->samples.back())), 400);
        // Checked before the id is added, so a match means an earlier moment already uses this
        // clip.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << "two moments share one clip";
        seen.push_back(id);
    }
    // Loading again adds nothing.
    const std::size_t count = engine::Engine::Get().clips.Count();
    content::LoadSounds();
    EXPECT_EQ(engine::Engine::Get().clips.Count(), count);
}

TEST(Musics, BothTracksLoopAndLastAtLeastThirtySeconds) {
    Musics musics;
    content::FillMusics(musics);
    for (engine::ClipId id : {musics.bgm1, musics.bgm2}) {
        const engine::AudioClip* clip = engine::Engine::Get().clips.Get(id);
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name);
        EXPECT_TRUE(clip->loop);
        EXPECT_GE(clip->samples.size(), 30u * engine::AUDIO_SAMPLE_RATE);
        const Level l = Measure(clip->samples);
        EXPECT_GT(l.rms, 1000);
        EXPECT_LT(l.peak, 32000);
        // No click at the loop seam.
        EXPECT_LT(std::abs(static_cast<int>(clip->samples.front())), 600);
        EXPECT_LT(std::abs(static_cast<int>(clip->samples.back())), 600);
    }
    EXPECT_NE(musics.bgm1, musics.bgm2);
}

TEST(Score, ParsesNotesLengthsAndForm) {
    const auto score = content::ParseScore("tempo 120\n"
                                           "voice lead square 0.2 0.25\n"
                                           "voice drums noise 0.1\n"
                                           "form A B A\n"
                                           "# a comment line\n"
                                           "lead A: c4/4 c#4/8 eb4/8 | r/2\n"
                                           "lead B: a4/4. g4/8 c5/2\n"
                                           "drums A: k/4 s/4 h/4 h/4\n"
                                           "drums B: k/1\n",
                                           "test.txt");
    ASSERT_EQ(score.voices.size(), 2u);
    const auto& a = score.voices[0].sections.at("A");
    // The bar line adds no entry, but the rest does, with -1 as its pitch.
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].midi, 60);
    EXPECT_EQ(a[1].midi, 61);
    EXPECT_EQ(a[2].midi, 63);
    EXPECT_EQ(a[3].midi, -1);
    EXPECT_FLOAT_EQ(a[1].beats, 0.5f);
    // The dot adds half the length: a quarter is 1 beat, so a4/4. is 1.5.
    EXPECT_FLOAT_EQ(score.voices[0].sections.at("B")[0].beats, 1.5f);
    EXPECT_EQ(score.voices[1].sections.at("A")[0].drum, 'k');
    // Both sections last 4 beats: A is 1 + 0.5 + 0.5 + 2 and B is 1.5 + 0.5 + 2. The form A B A
    // gives 12, and at 120 beats a minute that is 6 seconds.
    EXPECT_FLOAT_EQ(score.Beats(), 12);
    EXPECT_FLOAT_EQ(score.Seconds(), 6);
    EXPECT_EQ(content::RenderScore(score).size(), 6u * engine::AUDIO_SAMPLE_RATE);
    // The drums voice is noise, so equal output means its noise has to start the same way in each
    // render.
    EXPECT_EQ(content::RenderScore(score), content::RenderScore(score)); // deterministic
}

TEST(Score, MistakesNameTheFileAndLine) {
    struct Case {
        const char* text;
        // What the message must begin with: the file and a line counted from 1. Voices of unequal
        // length are reported at the form line, 3, not at a note line; a missing form is checked
        // for the file name only.
        const char* where;
        const char* what;
    };
    const Case cases[] = {
        {"tempo fast\n", "s.txt:1:", "not a number"},
        {"voice a sine 0.2\n", "s.txt:1:", "unknown wave"},
        {"voice a square 0.2\nform A\na A: h4/4\n", "s.txt:3:", "does not start with"},
        {"voice a square 0.2\nform A\na A: c4/3\n", "s.txt:3:", "length '3'"},
        {"voice a square 0.2\nform A\na A: c/4\n", "s.txt:3:", "octave"},
        {"voice d noise 0.2\nform A\nd A: c4/4\n", "s.txt:3:", "noise voice"},
        {"voice a square 0.2\nform A\nb A: c4/4\n", "s.txt:3:", "unknown voice"},
        {"voice a square 0.2\nvoice b square 0.2\nform A\na A: c4/4\nb A: c4/8\n", "s.txt:3:", "beats"},
        {"voice a square 0.2\nvoice b square 0.2\nform A\na A: c4/4\n", "s.txt:3:", "no section 'A'"},
        {"voice a square 0.2\n", "s.txt:", "no form"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            content::ParseScore(c.text, "s.txt");
            ADD_FAILURE() << "accepted";
        } catch (const content::ScoreError& e) {
            const std::string msg = e.what();
            // rfind with position 0 can match only at the start, which makes this a starts-with
            // test.
            EXPECT_EQ(msg.rfind(c.where, 0), 0u) << msg;
            EXPECT_NE(msg.find(c.what), std::string::npos) << msg;
        }
    }
}

} // namespace
