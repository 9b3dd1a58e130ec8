/*
 * Tracks whether a source's own clip is playing or paused and passes changes on to the sink when
 * one is attached. The fields are updated before the sink is called, so a sink that reads the
 * source back sees the new values. One-shots leave this state alone.
 */
#include "engine/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::Play() {
    // Without a clip the source counts as not playing, yet the sink is still told.
    playing = clip != NO_CLIP;
    paused = false;
    if (sink != nullptr) {
        sink->OnPlay(*this);
    }
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    if (sink != nullptr) {
        sink->OnStop(*this);
    }
}

void AudioSource::Pause() {
    if (!playing) {
        return;
    }
    paused = true;
    if (sink != nullptr) {
        sink->OnPause(*this);
    }
}

void AudioSource::UnPause() {
    // Pause sets this flag only while playing, and Play and Stop clear it, so a stopped source
    // cannot be resumed here.
    if (!paused) {
        return;
    }
    paused = false;
    if (sink != nullptr) {
        sink->OnUnPause(*this);
    }
}

void AudioSource::PlayOneShot(ClipId oneShot) {
    if (sink != nullptr && oneShot != NO_CLIP) {
        sink->OnOneShot(*this, oneShot);
    }
}

void AudioSource::SetMute(bool value) {
    mute = value;
    if (sink != nullptr) {
        sink->OnSettings(*this);
    }
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (sink != nullptr) {
        sink->OnSettings(*this);
    }
}

bool AudioSource::IsPlaying() const {
    if (sink != nullptr) {
        return sink->IsPlaying(*this);
    }
    // Without a mixer a looping clip plays forever and a one-time clip is taken as finished.
    return playing && !paused && loop;
}

} // namespace engine
