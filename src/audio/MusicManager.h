#pragma once
// Owner of the one music source; the first instance survives every scene load and later copies
// destroy themselves.

#include "audio/Musics.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

class MusicManager : public engine::Behaviour {
public:
    static Musics* musics;
    static engine::AudioSource* audioSourceMusic;

    void Awake() override;

    // bgm1 while the last stage played is below 14, else bgm2; a track already playing goes on.
    static void PlayMusic();
    static void ResetForTests();

private:
    static bool isLoad;
};
