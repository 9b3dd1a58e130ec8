/*
 * Builds the long-lived controllers, each on an object of its own, and skips those already there.
 * Music, sound and debug are recognised by their static pointers, analytics by its object's name.
 * That lets both SetUpGame and BootScene::Build call Create without making second copies.
 */
#include "boot/PersistentControllers.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "boot/AnalyticsLogManager.h"
#include "content/Musics.h"
#include "content/Sounds.h"
#include "debug/DebugManager.h"
#include "debug/DebugOverlay.h"
#include "engine/Engine.h"

namespace PersistentControllers {

namespace {

// Adds a source wired to the engine's audio sink, which is read once here and so must be set
// beforehand.
engine::AudioSource* Source(engine::SceneObject* obj, bool loop) {
    auto& e = engine::Engine::Get();
    auto* source = e.world.AddComponent<engine::AudioSource>(obj);
    source->sink = e.audioSink;
    source->loop = loop;
    return source;
}

void CreateMusic() {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject("MusicManager");
    Source(obj, true); // the code never restarts a track: the source loops it
    auto* musics = world.AddComponent<Musics>(obj);
    content::FillMusics(*musics);
    // Added last, because MusicManager::Awake looks up the source and the track list on this same
    // object.
    world.AddComponent<MusicManager>(obj);
}

void CreateSound() {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject("SoundManager");
    Source(obj, false);
    auto* sounds = world.AddComponent<Sounds>(obj);
    content::FillSounds(*sounds);
    // Last for the same reason: Awake takes the clips and the source from this object.
    world.AddComponent<SoundManager>(obj);
}

} // namespace

void Create() {
    auto& world = engine::Engine::Get().world;
    if (MusicManager::audioSourceMusic == nullptr) {
        CreateMusic();
    }
    if (SoundManager::audioSourceSound == nullptr) {
        CreateSound();
    }
    // The name is the only sign that this controller exists, so it must match the one given to
    // CreateObject; otherwise each call would add another.
    if (world.FindIncludingInactive("AnalyticsLogManager") == nullptr) {
        world.AddComponent<AnalyticsLogManager>(world.CreateObject("AnalyticsLogManager"));
    }
    if (DebugManager::debugManager == nullptr) {
        DebugOverlay::Create();
    }
}

} // namespace PersistentControllers
