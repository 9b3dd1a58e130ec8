/*
 * Renders the embedded scores into looping clips in the engine's clip registry, keyed by name, and
 * hands their ids to a Musics. A name that is already registered is left as it is, so silent clips
 * registered first keep the real scores from being rendered.
 */
#include "content/Musics.h"

#include "MusicScores.h"
#include "content/Score.h"
#include "engine/Engine.h"

namespace content {

namespace {
void Load(const char* clipName, const char* text, const char* source) {
    // Looks the name up before parsing, so a repeated call skips the costly rendering too.
    auto& clips = engine::Engine::Get().clips;
    if (clips.Find(clipName) != engine::NO_CLIP) {
        return;
    }
    engine::AudioClip clip;
    clip.name = clipName;
    clip.samples = RenderScore(ParseScore(text, source));
    clip.loop = true;
    clips.Add(std::move(clip));
}
} // namespace

void LoadMusics() {
    Load("bgm.day", scores::day, "content/music/day.txt");
    Load("bgm.night", scores::night, "content/music/night.txt");
}

void LoadSilentMusics() {
    auto& clips = engine::Engine::Get().clips;
    for (const char* name : {"bgm.day", "bgm.night"}) {
        if (clips.Find(name) == engine::NO_CLIP) {
            clips.Add(engine::AudioClip{name, {}, true});
        }
    }
}

void FillMusics(Musics& musics) {
    LoadMusics();
    const auto& clips = engine::Engine::Get().clips;
    musics.bgm1 = clips.Find("bgm.day");
    musics.bgm2 = clips.Find("bgm.night");
}

} // namespace content
