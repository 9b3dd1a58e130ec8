/*
 * Checks that the engine's audio sources drive SDL_mixer channels as expected, using SDL's dummy
 * audio driver. The fixture puts two sources on one object and registers a long looping clip and a
 * short one-time clip. AttachSources connects the sources to an SdlAudio, after which calls on a
 * source show up on mixer channels. The tests read the outcome from both sides: the source's own
 * state, and SDL_mixer's global channel functions.
 */
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Fills the clip with a sine wave whose peak of 8000 lies well inside the 16-bit range. The clip
// is handed over to the engine, and sources refer to it by the returned id.
engine::ClipId AddClip(const std::string& name, std::size_t samples, bool loop) {
    engine::AudioClip clip;
    clip.name = name;
    clip.loop = loop;
    clip.samples.resize(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        clip.samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.05));
    }
    return engine::Engine::Get().clips.Add(std::move(clip));
}

// Both sources of the game, living on one persistent object, as the audio controllers keep them.
class AudioTest : public ::testing::Test {
protected:
    // The driver name must be in the environment before a test constructs its SdlAudio. The reset
    // comes before the objects and clips are made, because both are kept by the engine.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Engine::Reset(false);
        auto& world = engine::Engine::Get().world;
        holder = world.CreateObject("audio");
        music = world.AddComponent<engine::AudioSource>(holder);
        sound = world.AddComponent<engine::AudioSource>(holder);
        music->loop = true;
        bgm = AddClip("bgm", 44100 * 2, true);
        se = AddClip("se", 4410, false);
    }
    void TearDown() override { engine::Engine::Reset(false); }

    // The world owns these objects; the pointers are no longer usable once it is reset or the
    // holder is destroyed.
    engine::SceneObject* holder = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::ClipId bgm = engine::NO_CLIP;
    engine::ClipId se = engine::NO_CLIP;
};

TEST_F(AudioTest, MuteAndVolumeReachTheMixerPerSource) {
    engine::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice());
    audio.AttachSources(engine::Engine::Get().world);
    EXPECT_EQ(music->sink, &audio);

    music->clip = bgm;
    music->Play();
    music->SetVolume(0.4f);
    sound->SetVolume(0.6f);
    EXPECT_EQ(audio.ChannelVolumeOf(*music), 51); // 0.4 * 128
    // 0.6 * 128 is 76.8 and gives 77, so the volume is rounded to the nearest step, not cut off.
    EXPECT_EQ(audio.ChannelVolumeOf(*sound), 77);
    // Both sources sit on the same object, so channels must belong to the source and not to its
    // object.
    EXPECT_NE(audio.OwnChannelOf(*music), audio.OwnChannelOf(*sound));

    sound->SetMute(true);
    EXPECT_EQ(audio.ChannelVolumeOf(*sound), 0);
    EXPECT_EQ(audio.ChannelVolumeOf(*music), 51); // the music is not touched
    // The volume is not set again, so the source must keep it apart from the mute flag for 77 to
    // come back.
    sound->SetMute(false);
    EXPECT_EQ(audio.ChannelVolumeOf(*sound), 77);
}

TEST_F(AudioTest, OneShotsSoundAtTheirSourcesVolumeAndFollowItsMute) {
    engine::sdl::SdlAudio audio;
    audio.AttachSources(engine::Engine::Get().world);
    sound->SetVolume(0.5f);
    sound->PlayOneShot(se);
    sound->PlayOneShot(se); // layered, each on a channel of its own
    EXPECT_EQ(audio.OneShotsStarted(), 2);
    std::vector<int> volumes;
    // Channels below OWN_CHANNELS belong to the sources' own clips, so one-shots are looked for
    // from there upwards. Mix_Volume with -1 reads the volume without changing it; 0.5 * 128 gives
    // 64 for each of the two.
    for (int ch = engine::sdl::SdlAudio::OWN_CHANNELS; ch < engine::sdl::SdlAudio::CHANNELS; ++ch) {
        if (Mix_Playing(ch) != 0) {
            volumes.push_back(Mix_Volume(ch, -1));
        }
    }
    EXPECT_EQ(volumes, (std::vector<int>{64, 64}));
    sound->SetMute(true); // also silences what is already sounding
    for (int ch = engine::sdl::SdlAudio::OWN_CHANNELS; ch < engine::sdl::SdlAudio::CHANNELS; ++ch) {
        if (Mix_Playing(ch) != 0) {
            EXPECT_EQ(Mix_Volume(ch, -1), 0);
        }
    }
}

TEST_F(AudioTest, MusicLoopsPausesAndResumes) {
    engine::sdl::SdlAudio audio;
    audio.AttachSources(engine::Engine::Get().world);
    music->clip = bgm;
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    const int ch = audio.OwnChannelOf(*music);
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    // SDL_mixer still counts a paused channel as playing, so the pause is checked with Mix_Paused
    // and not with Mix_Playing.
    EXPECT_EQ(Mix_Paused(ch), 1);
    music->UnPause();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Mix_Paused(ch), 0);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioTest, TheEffectSourcesOwnClipRestartsInsteadOfLayering) {
    engine::sdl::SdlAudio audio;
    audio.AttachSources(engine::Engine::Get().world);
    sound->clip = se;
    sound->Play();
    sound->Play();
    sound->Play();
    int busy = 0;
    for (int ch = 0; ch < engine::sdl::SdlAudio::CHANNELS; ++ch) {
        // For a single channel Mix_Playing returns 1 or 0, so the sum is the number of channels in
        // use.
        busy += Mix_Playing(ch);
    }
    EXPECT_EQ(busy, 1);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(AudioTest, ASourceStartedBeforeTheMixerBeginsWhenAttached) {
    music->clip = bgm;
    music->Play(); // no sink yet: the source only keeps its state
    engine::sdl::SdlAudio audio;
    audio.AttachSources(engine::Engine::Get().world);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Mix_Playing(audio.OwnChannelOf(*music)), 1);
}

TEST_F(AudioTest, ASourceGoneWithItsSceneStopsSounding) {
    engine::sdl::SdlAudio audio;
    auto& world = engine::Engine::Get().world;
    audio.AttachSources(world);
    music->clip = bgm;
    music->Play();
    // The channel number is fetched now, because the source can no longer be asked once its object
    // is destroyed.
    const int ch = audio.OwnChannelOf(*music);
    world.Destroy(holder);
    audio.AttachSources(world);
    EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST_F(AudioTest, ALostDeviceIsReplacedAndTheMusicGoesOn) {
    std::vector<std::string> log;
    engine::Engine::Get().platform.errorLogSink = [&log](const std::string& line) { log.push_back(line); };
    engine::sdl::SdlAudio audio;
    audio.AttachSources(engine::Engine::Get().world);
    music->clip = bgm;
    music->Play();
    music->SetVolume(0.2f);
    sound->clip = se;
    sound->Play();

    // The dummy driver always has a default device, so a lost one is replaced at once, as
    // speakers take over when headphones are pulled out.
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.iscapture = 0;
    audio.HandleEvent(removed);
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_EQ(Mix_Playing(audio.OwnChannelOf(*music)), 1);
    // 0.2 * 128 is 25.6, rounded to 26: the replacement device has to get the source's volume
    // again, not the mixer's default.
    EXPECT_EQ(audio.ChannelVolumeOf(*music), 26);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(sound->IsPlaying()); // a one-time clip is not replayed
    sound->PlayOneShot(se);
    // Only PlayOneShot is counted here; the earlier Play of the source's own clip is not.
    EXPECT_EQ(audio.OneShotsStarted(), 1);

    // A device coming back while one is open changes nothing; a capture device is ignored.
    SDL_Event added{};
    added.type = SDL_AUDIODEVICEADDED;
    audio.HandleEvent(added);
    removed.adevice.iscapture = 1;
    audio.HandleEvent(removed);
    EXPECT_TRUE(audio.HasDevice());
    EXPECT_TRUE(music->IsPlaying());
    // Exactly these two lines, in this order: neither the added device nor the capture device may
    // log anything.
    EXPECT_EQ(log, (std::vector<std::string>{"audio: sound device removed", "audio: sound device ready"}));
    // The sink refers to the local log, while the engine lives on after this body, so it is taken
    // off before the log goes.
    engine::Engine::Get().platform.errorLogSink = nullptr;
}

TEST_F(AudioTest, WithoutAnAudioDeviceItRunsSilentAndSaysSoOnce) {
    std::vector<std::string> log;
    engine::Engine::Get().platform.errorLogSink = [&log](const std::string& line) { log.push_back(line); };
    // SDL reads the driver name when its audio subsystem starts. One left running by another test
    // is shut down first, so that the unknown name takes effect.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        engine::sdl::SdlAudio audio;
        EXPECT_FALSE(audio.HasDevice());
        audio.AttachSources(engine::Engine::Get().world);
        music->clip = bgm;
        music->Play();
        sound->PlayOneShot(se);
        sound->SetMute(true);
        EXPECT_TRUE(music->IsPlaying()); // a loop plays on, silently
        sound->clip = se;
        sound->Play();
        // Without a device a one-time clip counts as finished at once, whereas the loop above
        // still reports that it plays.
        EXPECT_FALSE(sound->IsPlaying());
    }
    // Counted after the block, so anything logged while SdlAudio is destroyed would be included;
    // all the calls made without a device must add no line of their own.
    EXPECT_EQ(log.size(), 1u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Engine::Get().platform.errorLogSink = nullptr;
}

} // namespace
