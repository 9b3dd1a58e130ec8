#pragma once
// A stand-in for the mixer: makes the SoundManager object with a Sounds holder whose clips all
// have distinct ids and an effect source whose sink records every one-shot and every start of
// the source's own clip, so tests can assert which clip was played and how.
//
// Make it after engine::Engine::Reset() and keep it alive for the whole test.

#include "audio/SoundManager.h"
#include "audio/Sounds.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"

#include <algorithm>
#include <vector>

namespace testsupport {

class RecordingAudio : public engine::AudioSink {
public:
    enum class How { ONE_SHOT, OWN_CLIP };
    struct Call {
        How how;
        engine::ClipId clip;
        friend bool operator==(const Call&, const Call&) = default;
    };

    RecordingAudio() {
        SoundManager::ResetForTests();
        auto& world = engine::Engine::Get().world;
        engine::SceneObject* obj = world.CreateObject("SoundManager");
        sounds = world.AddComponent<Sounds>(obj);
        engine::ClipId next = 101;
        for (engine::ClipId* clip : AllClips(*sounds)) {
            *clip = next++;
        }
        source = world.AddComponent<engine::AudioSource>(obj);
        source->sink = this;
        world.AddComponent<SoundManager>(obj);
    }
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    // Every clip field of Sounds, so a new clip cannot be left without an id.
    static std::vector<engine::ClipId*> AllClips(Sounds& s) {
        return {&s.punchSE,        &s.makeBoxSE,  &s.notMakeBoxSE,  &s.missSE,  &s.clearSE,  &s.landingBoxSE,
                &s.jumpRampJumpSE, &s.breakBoxSE, &s.breakCannonSE, &s.leverSE, &s.buttonSE, &s.soundTest};
    }

    int Count(engine::ClipId clip, How how = How::ONE_SHOT) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const Call& c) { return c.clip == clip && c.how == how; }));
    }
    void Clear() { calls.clear(); }

    void OnPlay(engine::AudioSource& s) override { calls.push_back({How::OWN_CLIP, s.clip}); }
    void OnStop(engine::AudioSource&) override {}
    void OnPause(engine::AudioSource&) override {}
    void OnUnPause(engine::AudioSource&) override {}
    void OnOneShot(engine::AudioSource&, engine::ClipId clip) override {
        calls.push_back({How::ONE_SHOT, clip});
    }
    void OnSettings(engine::AudioSource&) override {}
    bool IsPlaying(const engine::AudioSource&) const override { return false; }

    Sounds* sounds = nullptr;
    engine::AudioSource* source = nullptr;
    std::vector<Call> calls;
};

} // namespace testsupport
