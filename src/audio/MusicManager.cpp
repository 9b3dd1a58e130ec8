/*
 * Keeps the music source and the track list in static pointers that the first instance fills, so
 * code without an object can ask for music.
 */
#include "audio/MusicManager.h"

#include "engine/Engine.h"
#include "engine/FirstInstance.h"
#include "title/SaveKeys.h"

Musics* MusicManager::musics = nullptr;
engine::AudioSource* MusicManager::audioSourceMusic = nullptr;
bool MusicManager::isLoad = false;

void MusicManager::Awake() {
    if (!engine::KeepFirstInstance(isLoad, gameObject)) {
        return;
    }
    musics = gameObject->GetComponent<Musics>();
    audioSourceMusic = gameObject->GetComponent<engine::AudioSource>();
}

void MusicManager::PlayMusic() {
    // Until Awake has filled both pointers a call does nothing.
    if (audioSourceMusic == nullptr || musics == nullptr) {
        return;
    }
    auto* store = engine::Engine::Get().store;
    const int lastPlay =
        store != nullptr ? store->GetInt(SaveKeys::LAST_PLAY_STAGE_NO, SaveKeys::LAST_PLAY_STAGE_NO_DEFAULT)
                         : SaveKeys::LAST_PLAY_STAGE_NO_DEFAULT;
    const engine::ClipId track = lastPlay < 14 ? musics->bgm1 : musics->bgm2;
    // Without this check a scene that asks for the track already set would start it again from the
    // beginning.
    if (audioSourceMusic->clip == track) {
        return;
    }
    audioSourceMusic->clip = track;
    audioSourceMusic->loop = true;
    audioSourceMusic->Play();
}

void MusicManager::ResetForTests() {
    // Cleared with the pointers, so the next Awake counts as the first again.
    isLoad = false;
    musics = nullptr;
    audioSourceMusic = nullptr;
}
