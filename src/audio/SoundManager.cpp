/*
 * Plays effects through static pointers that the first instance's Awake takes from its own object.
 */
#include "audio/SoundManager.h"

#include "engine/Engine.h"
#include "engine/FirstInstance.h"

Sounds* SoundManager::sounds = nullptr;
engine::AudioSource* SoundManager::audioSourceSound = nullptr;
bool SoundManager::isLoad = false;

void SoundManager::Awake() {
    if (!engine::KeepFirstInstance(isLoad, gameObject)) {
        return;
    }
    sounds = gameObject->GetComponent<Sounds>();
    audioSourceSound = gameObject->GetComponent<engine::AudioSource>();
}

void SoundManager::PlayOneShot(engine::ClipId clip) {
    if (audioSourceSound != nullptr) {
        audioSourceSound->PlayOneShot(clip);
    }
}

void SoundManager::ResetForTests() {
    // Left true, the flag would make the next Awake count as a later copy and leave both pointers
    // null.
    isLoad = false;
    sounds = nullptr;
    audioSourceSound = nullptr;
}
