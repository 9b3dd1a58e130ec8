#pragma once
// The mixer behind the engine's audio sources (SDL_mixer). Each source gets a channel of its own
// for its own clip (the music loops there; the effect source's clip restarts there instead of
// layering); one-shots share a pool of channels and keep their source's mute and volume while
// they sound. Without an audio device everything runs silent, said once in the log; a device
// that goes away or comes back is followed, and looping sound resumes on the new one.

#include "engine/AudioSource.h"
#include "engine/World.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

namespace engine::sdl {

class SdlAudio : public AudioSink {
public:
    static constexpr int CHANNELS = 24;
    static constexpr int OWN_CHANNELS = 4; // sources with a clip of their own; later ones share

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return open; }

    // Hooks every source of the world that has no mixer yet to this one (sources made by scene
    // builders do not know the mixer); a looping clip already started begins to sound.
    void AttachSources(const World& world);
    // SDL_AUDIODEVICEADDED / SDL_AUDIODEVICEREMOVED.
    void HandleEvent(const SDL_Event& event);

    void OnPlay(AudioSource& source) override;
    void OnStop(AudioSource& source) override;
    void OnPause(AudioSource& source) override;
    void OnUnPause(AudioSource& source) override;
    void OnOneShot(AudioSource& source, ClipId clip) override;
    void OnSettings(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;

    // The volume the mixer was given for a source's channels (0 to MIX_MAX_VOLUME); -1 when the
    // source has no channel yet.
    int ChannelVolumeOf(const AudioSource& source) const;
    int OwnChannelOf(const AudioSource& source) const;
    int OneShotsStarted() const { return oneShotsStarted; }

private:
    struct SourceState {
        int channel = -1;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        ClipId clip = NO_CLIP;
        int volume = MIX_MAX_VOLUME;
    };
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        std::vector<std::int16_t> frames; // stereo, kept alive for the chunk
        const std::int16_t* sourceData = nullptr;
        std::size_t sourceSize = 0;
    };

    bool OpenDevice(bool logFailure);
    void CloseDevice();
    Mix_Chunk* ChunkFor(ClipId clip);
    SourceState& StateOf(const AudioSource& source);
    int FreeOneShotChannel() const;
    static int VolumeOf(const AudioSource& source);
    void StartOwn(SourceState& state);

    bool open = false;
    bool silentLogged = false;
    std::map<const AudioSource*, SourceState> sources;
    std::map<ClipId, Chunk> chunks;
    std::vector<const AudioSource*> channelOwner; // one-shot channel -> its source
    int oneShotsStarted = 0;
};

} // namespace engine::sdl
