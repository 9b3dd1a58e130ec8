#pragma once
// The one engine instance the game's static code reaches: the world of scene objects, input,
// the platform, the store, random numbers and the media registries. Tests make a fresh one with
// Engine::Reset().

#include "engine/AdService.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Picture.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/World.h"

#include <memory>

namespace engine {

class Engine {
public:
    static Engine& Get();
    // Drops the world and its objects and starts over; registries and store are kept unless asked.
    static void Reset(bool keepMedia = true);

    World world;
    Input input;
    Platform platform;
    Random random;
    PictureRegistry pictures;
    ClipRegistry clips;
    KeyValueStore* store = nullptr; // owned by the application
    AudioSink* audioSink = nullptr; // the mixer, when there is one
    AdService* ads = nullptr;       // owned by the application; the Runner pumps its events
    long long frameCount = 0;       // fixed steps run so far
};

} // namespace engine
