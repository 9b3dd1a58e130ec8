#pragma once
// An audio source as the game sees it: its own clip (play, pause, resume, stop), one-shots
// layered on top, mute and volume. The mixer back end listens through AudioSink; without one
// the source keeps its state and stays silent, which is all tests and headless runs need.

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSource;

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void OnPlay(AudioSource& source) = 0;
    virtual void OnStop(AudioSource& source) = 0;
    virtual void OnPause(AudioSource& source) = 0;
    virtual void OnUnPause(AudioSource& source) = 0;
    virtual void OnOneShot(AudioSource& source, ClipId clip) = 0;
    virtual void OnSettings(AudioSource& source) = 0; // mute or volume changed
    virtual bool IsPlaying(const AudioSource& source) const = 0;
};

class AudioSource : public Component {
public:
    ClipId clip = NO_CLIP;
    bool loop = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(ClipId oneShot);

    bool Mute() const { return mute; }
    void SetMute(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    // Playing its own clip and not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

    AudioSink* sink = nullptr;

private:
    bool mute = false;
    float volume = 1;
    bool playing = false;
    bool paused = false;
};

} // namespace engine
