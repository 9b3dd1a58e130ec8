#include "boot/PersistentControllers.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "boot/AnalyticsLogManager.h"
#include "debug/DebugManager.h"
#include "debug/DebugOverlay.h"
#include "engine/Engine.h"

namespace PersistentControllers {

namespace {

engine::AudioSource* Source(engine::SceneObject* obj, bool loop) {
    auto& e = engine::Engine::Get();
    auto* source = e.world.AddComponent<engine::AudioSource>(obj);
    source->sink = e.audioSink;
    source->loop = loop;
    return source;
}

// Clips are registered by the content layer under their field names ("bgm1", "punchSE", ...).
engine::ClipId Clip(const char* name) {
    return engine::Engine::Get().clips.Find(name);
}

void CreateMusic() {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject("MusicManager");
    Source(obj, true); // the code never restarts a track: the source loops it
    auto* musics = world.AddComponent<Musics>(obj);
    musics->bgm1 = Clip("bgm1");
    musics->bgm2 = Clip("bgm2");
    world.AddComponent<MusicManager>(obj);
}

void CreateSound() {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject("SoundManager");
    Source(obj, false);
    auto* sounds = world.AddComponent<Sounds>(obj);
    sounds->punchSE = Clip("punchSE");
    sounds->makeBoxSE = Clip("makeBoxSE");
    sounds->notMakeBoxSE = Clip("notMakeBoxSE");
    sounds->missSE = Clip("missSE");
    sounds->clearSE = Clip("clearSE");
    sounds->landingBoxSE = Clip("landingBoxSE");
    sounds->jumpRampJumpSE = Clip("jumpRampJumpSE");
    sounds->breakBoxSE = Clip("breakBoxSE");
    sounds->breakCannonSE = Clip("breakCannonSE");
    sounds->leverSE = Clip("leverSE");
    sounds->buttonSE = Clip("buttonSE");
    sounds->soundTest = Clip("soundTest");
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
    if (world.FindIncludingInactive("AnalyticsLogManager") == nullptr) {
        world.AddComponent<AnalyticsLogManager>(world.CreateObject("AnalyticsLogManager"));
    }
    if (DebugManager::debugManager == nullptr) {
        DebugOverlay::Create();
    }
}

} // namespace PersistentControllers
