#pragma once
// One-shot effect sounds of the devices; silent until the sound controller has its clips.

#include "audio/SoundManager.h"

inline void PlayDeviceSound(engine::ClipId Sounds::*clip) {
    if (SoundManager::sounds != nullptr) {
        SoundManager::PlayOneShot(SoundManager::sounds->*clip);
    }
}
