#include "audio/SoundManager.h"

#include "engine/Engine.h"

Sounds* SoundManager::sounds = nullptr;
engine::AudioSource* SoundManager::audioSourceSound = nullptr;
bool SoundManager::isLoad = false;

void SoundManager::Awake() {
    auto& world = engine::Engine::Get().world;
    if (isLoad) {
        world.Destroy(gameObject);
        return;
    }
    isLoad = true;
    sounds = gameObject->GetComponent<Sounds>();
    audioSourceSound = gameObject->GetComponent<engine::AudioSource>();
    world.DontDestroyOnLoad(gameObject);
}

void SoundManager::PlayOneShot(engine::ClipId clip) {
    if (audioSourceSound != nullptr) {
        audioSourceSound->PlayOneShot(clip);
    }
}

void SoundManager::ResetForTests() {
    isLoad = false;
    sounds = nullptr;
    audioSourceSound = nullptr;
}
