#pragma once
// The music player paused while an ad plays and resumed after it.

#include "audio/MusicManager.h"

inline void PauseMusicForAd() {
    if (MusicManager::audioSourceMusic != nullptr) {
        MusicManager::audioSourceMusic->Pause();
    }
}

inline void ResumeMusic() {
    if (MusicManager::audioSourceMusic != nullptr && MusicManager::audioSourceMusic->IsPaused()) {
        MusicManager::audioSourceMusic->UnPause();
    }
}
