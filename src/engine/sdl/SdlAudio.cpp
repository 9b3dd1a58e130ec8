/*
 * Plays the engine's sound sources through SDL_mixer. The low channels are handed out one per
 * source for its main clip, and the rest are shared by one-shot sounds. What each source should be
 * doing is recorded even while no device is open, so a device that appears later can take up the
 * loops again. AttachSources, called once per frame, connects new sources and drops those that
 * have left the world; between those calls the sources report their changes through the On...
 * methods.
 */
#include "engine/sdl/SdlAudio.h"

#include "engine/Engine.h"

#include <cmath>
#include <set>
#include <string>

namespace engine::sdl {

namespace {
constexpr int MIX_BUFFER_FRAMES = 1024;
}

// The owner table gets its full size here, before any device is open. If audio is already
// initialised elsewhere it is used as it is; if it cannot be started, the object stays usable but
// silent.
SdlAudio::SdlAudio() : channelOwner(CHANNELS, nullptr) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Get().platform.ErrorLog(std::string("audio: no sound device, running silent (") +
                                        SDL_GetError() + ")");
        silentLogged = true;
        return;
    }
    OpenDevice(true);
    // SDL_mixer marks a paused channel with the tick count, so a pause in SDL's first
    // millisecond (tick 0) would not take.
    while (SDL_GetTicks64() == 0) {
        SDL_Delay(1);
    }
}

SdlAudio::~SdlAudio() {
    CloseDevice();
    // Unhooks only itself, so a sink installed later by someone else stays in place.
    if (Engine::Get().audioSink == this) {
        Engine::Get().audioSink = nullptr;
    }
}

// Opens the default output, or returns true at once if it is open. The failure message is logged
// at most once, however often opening is tried.
bool SdlAudio::OpenDevice(bool logFailure) {
    if (open) {
        return true;
    }
    // No format changes allowed: SDL converts, so every chunk can be made once in one format.
    if (Mix_OpenAudioDevice(AUDIO_SAMPLE_RATE, AUDIO_S16SYS, 2, MIX_BUFFER_FRAMES, nullptr, 0) != 0) {
        if (logFailure && !silentLogged) {
            Engine::Get().platform.ErrorLog(std::string("audio: no sound device, running silent (") +
                                            Mix_GetError() + ")");
            silentLogged = true;
        }
        return false;
    }
    open = true;
    Mix_AllocateChannels(CHANNELS);
    // Keeps the sources' own channels out of SDL_mixer's automatic choice of a free channel.
    Mix_ReserveChannels(OWN_CHANNELS);
    for (int ch = 0; ch < CHANNELS; ++ch) {
        channelOwner[static_cast<std::size_t>(ch)] = nullptr;
    }
    return true;
}

void SdlAudio::CloseDevice() {
    if (!open) {
        return;
    }
    // Channels stop before the chunks go, because the mixer reads straight from the sample buffers
    // that the chunk entries own. Clearing the map then frees those buffers.
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks) {
        Mix_FreeChunk(c.chunk);
    }
    chunks.clear();
    Mix_CloseAudio();
    open = false;
}

// Follows outputs that come and go; capture devices are ignored. A removal closes the device and
// goes straight on to try the default output again, while an added device matters only when
// nothing is open.
void SdlAudio::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0) {
        if (!open) {
            return;
        }
        // SDL_mixer does not tell which device it holds, so any lost output reopens the default.
        CloseDevice();
        Engine::Get().platform.ErrorLog("audio: sound device removed");
    } else if (event.type != SDL_AUDIODEVICEADDED || event.adevice.iscapture != 0 || open) {
        return;
    }
    if (!OpenDevice(false)) {
        return;
    }
    Engine::Get().platform.ErrorLog("audio: sound device ready");
    for (auto& [source, state] : sources) {
        if (state.playing && state.loop) {
            // Loops start again from the beginning, and one that was paused is paused again at
            // once. One-time clips are not replayed late but marked as finished.
            StartOwn(state);
            if (state.paused && state.channel >= 0) {
                Mix_Pause(state.channel);
            }
        } else {
            state.playing = false;
        }
    }
}

// Returns the mixer's copy of a clip, built on first use and then cached by clip id; null when the
// clip is unknown or empty.
Mix_Chunk* SdlAudio::ChunkFor(ClipId id) {
    const AudioClip* clip = Engine::Get().clips.Get(id);
    if (clip == nullptr || clip->samples.empty()) {
        return nullptr;
    }
    auto it = chunks.find(id);
    if (it != chunks.end()) {
        // The address and length of the samples show whether the clip still has the data the chunk
        // was made from; if not, it is rebuilt.
        if (it->second.sourceData == clip->samples.data() && it->second.sourceSize == clip->samples.size()) {
            return it->second.chunk;
        }
        Mix_FreeChunk(it->second.chunk);
        chunks.erase(it);
    }
    Chunk c;
    // The device is stereo and the clip has one channel, so each sample is written twice: 5, -3
    // becomes 5, 5, -3, -3. A clip of 1000 samples gives 2000 values, or 4000 bytes.
    c.frames.resize(clip->samples.size() * 2);
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        c.frames[2 * i] = clip->samples[i];
        c.frames[2 * i + 1] = clip->samples[i];
    }
    // SDL_mixer keeps a pointer to this buffer and does not copy it. The move into the map below
    // hands over the vector's storage without relocating it, so the pointer stays valid.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.frames.data()),
                                static_cast<Uint32>(c.frames.size() * sizeof(std::int16_t)));
    if (c.chunk == nullptr) {
        return nullptr;
    }
    c.sourceData = clip->samples.data();
    c.sourceSize = clip->samples.size();
    Mix_Chunk* chunk = c.chunk;
    chunks[id] = std::move(c);
    return chunk;
}

// Scales to the mixer's range of 0 to 128: a volume of 0.5 gives 64.
int SdlAudio::VolumeOf(const AudioSource& source) {
    if (source.Mute()) {
        return 0;
    }
    return static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
}

// Finds the record of a source or creates it with the lowest own channel that no other source has;
// with 0 and 1 taken it gets 2. When all are taken the channel stays negative: the source is still
// tracked, but its main clip makes no sound.
SdlAudio::SourceState& SdlAudio::StateOf(const AudioSource& source) {
    auto it = sources.find(&source);
    if (it != sources.end()) {
        return it->second;
    }
    SourceState s;
    for (int ch = 0; ch < OWN_CHANNELS && s.channel < 0; ++ch) {
        bool taken = false;
        for (const auto& [other, state] : sources) {
            taken = taken || state.channel == ch;
        }
        if (!taken) {
            s.channel = ch;
        }
    }
    s.volume = VolumeOf(source);
    return sources[&source] = s;
}

int SdlAudio::FreeOneShotChannel() const {
    for (int ch = OWN_CHANNELS; ch < CHANNELS; ++ch) {
        // Paused channels count as playing too, so they are not reused.
        if (Mix_Playing(ch) == 0) {
            return ch;
        }
    }
    return -1;
}

void SdlAudio::StartOwn(SourceState& state) {
    if (!open || state.channel < 0) {
        return;
    }
    // The old sound stops first, so a clip without a chunk leaves silence and not the previous
    // clip.
    Mix_HaltChannel(state.channel);
    Mix_Chunk* chunk = ChunkFor(state.clip);
    if (chunk == nullptr) {
        return;
    }
    Mix_Volume(state.channel, state.volume);
    // A loop count of -1 repeats without end, 0 plays once.
    Mix_PlayChannel(state.channel, chunk, state.loop ? -1 : 0);
}

// Starts the source's clip from the beginning, looping if either the source or the clip asks for
// it. The state is recorded as playing even without a device, which is what lets HandleEvent start
// a loop later.
void SdlAudio::OnPlay(AudioSource& source) {
    SourceState& s = StateOf(source);
    s.clip = source.clip;
    const AudioClip* clip = Engine::Get().clips.Get(source.clip);
    s.loop = source.loop || (clip != nullptr && clip->loop);
    s.playing = clip != nullptr;
    s.paused = false;
    s.volume = VolumeOf(source);
    if (s.playing) {
        StartOwn(s);
    } else if (open && s.channel >= 0) {
        Mix_HaltChannel(s.channel);
    }
}

void SdlAudio::OnStop(AudioSource& source) {
    SourceState& s = StateOf(source);
    s.playing = false;
    s.paused = false;
    if (open && s.channel >= 0) {
        Mix_HaltChannel(s.channel);
    }
}

void SdlAudio::OnPause(AudioSource& source) {
    SourceState& s = StateOf(source);
    // Kept in the state as well as in the mixer, since a reopened device knows nothing of earlier
    // pauses.
    s.paused = true;
    if (open && s.channel >= 0) {
        Mix_Pause(s.channel);
    }
}

void SdlAudio::OnUnPause(AudioSource& source) {
    SourceState& s = StateOf(source);
    s.paused = false;
    if (open && s.channel >= 0) {
        Mix_Resume(s.channel);
    }
}

// Plays a clip once on a shared channel beside the source's main clip, so several can overlap.
// Without an open device the sound is dropped and not saved for later.
void SdlAudio::OnOneShot(AudioSource& source, ClipId clip) {
    SourceState& s = StateOf(source);
    s.volume = VolumeOf(source);
    if (!open) {
        return;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    const int ch = FreeOneShotChannel();
    if (chunk == nullptr || ch < 0) {
        return; // every channel busy: the newest sound is the one dropped
    }
    Mix_Volume(ch, s.volume);
    if (Mix_PlayChannel(ch, chunk, 0) == ch) {
        // Remembers who started the sound, so a later volume change by that source reaches it
        // while it plays.
        channelOwner[static_cast<std::size_t>(ch)] = &source;
        ++oneShotsStarted;
    }
}

void SdlAudio::OnSettings(AudioSource& source) {
    SourceState& s = StateOf(source);
    s.volume = VolumeOf(source);
    if (!open) {
        return;
    }
    if (s.channel >= 0) {
        Mix_Volume(s.channel, s.volume);
    }
    // One-shots follow their source's volume too. An entry stays after its sound has ended, until
    // the channel is used again, and OnOneShot sets the volume afresh before each play.
    for (int ch = OWN_CHANNELS; ch < CHANNELS; ++ch) {
        if (channelOwner[static_cast<std::size_t>(ch)] == &source) {
            Mix_Volume(ch, s.volume);
        }
    }
}

// Speaks for the source's main clip only; one-shots do not count and a paused source is not
// playing.
bool SdlAudio::IsPlaying(const AudioSource& source) const {
    auto it = sources.find(&source);
    if (it == sources.end() || !it->second.playing || it->second.paused) {
        return false;
    }
    const SourceState& s = it->second;
    if (!open || s.channel < 0) {
        // Silent: a looping clip plays forever and a one-time clip counts as finished.
        return s.loop;
    }
    return Mix_Playing(s.channel) != 0;
}

int SdlAudio::ChannelVolumeOf(const AudioSource& source) const {
    auto it = sources.find(&source);
    if (it == sources.end() || !open) {
        return -1;
    }
    if (it->second.channel >= 0) {
        // A volume of -1 asks the mixer for the current value without changing it.
        return Mix_Volume(it->second.channel, -1);
    }
    return it->second.volume;
}

int SdlAudio::OwnChannelOf(const AudioSource& source) const {
    auto it = sources.find(&source);
    return it == sources.end() ? -1 : it->second.channel;
}

void SdlAudio::AttachSources(const World& world) {
    std::set<const AudioSource*> live;
    for (const auto& o : world.Objects()) {
        // Objects about to be destroyed are not counted as live, so their sources are dropped in
        // the loop below.
        if (o->IsPendingDestroy()) {
            continue;
        }
        for (const auto& c : o->Components()) {
            auto* source = dynamic_cast<AudioSource*>(c.get());
            if (source == nullptr) {
                continue;
            }
            live.insert(source);
            if (source->sink != nullptr) {
                continue;
            }
            // Read what the source did on its own before it had a mixer.
            const bool wasPlaying = source->IsPlaying() || source->IsPaused();
            const bool wasPaused = source->IsPaused();
            source->sink = this;
            SourceState& s = StateOf(*source);
            // States are keyed by address, so a new source may get the record of an old one that
            // lay at the same place; its flags and volume are reset before use.
            s.playing = false;
            s.paused = false;
            s.volume = VolumeOf(*source);
            if (wasPlaying && source->clip != NO_CLIP) {
                // A sound that was already under way starts from its beginning on the mixer, and a
                // paused one is paused again right after.
                OnPlay(*source);
                if (wasPaused) {
                    OnPause(*source);
                }
            }
        }
    }
    // A source gone with its scene must not keep its loop sounding.
    for (auto it = sources.begin(); it != sources.end();) {
        // The stored pointer may belong to a source that no longer exists, so it is only compared
        // here and not followed.
        if (live.count(it->first) == 0) {
            if (open && it->second.channel >= 0) {
                Mix_HaltChannel(it->second.channel);
            }
            // Clearing the owner keeps a later source at the same address from changing these
            // channels. One-shots already sounding are left to play out.
            for (auto& owner : channelOwner) {
                if (owner == it->first) {
                    owner = nullptr;
                }
            }
            it = sources.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
