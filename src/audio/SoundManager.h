#pragma once
// Owner of the one sound-effect source; the first instance survives every scene load and later
// copies destroy themselves.

#include "audio/Sounds.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

class SoundManager : public engine::Behaviour {
public:
    static Sounds* sounds;
    static engine::AudioSource* audioSourceSound;

    void Awake() override;

    // Plays clip as a one-shot on the effect source; does nothing before the controller exists.
    static void PlayOneShot(engine::ClipId clip);
    // Forgets the first instance (tests start each case from a fresh engine).
    static void ResetForTests();

private:
    static bool isLoad;
};
