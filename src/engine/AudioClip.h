#pragma once
// Synthesised sound data (mono, 16-bit, 44.1 kHz) and the registry clips are referred to by.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using ClipId = int;
constexpr ClipId NO_CLIP = -1;
constexpr int AUDIO_SAMPLE_RATE = 44100;

struct AudioClip {
    std::string name;
    std::vector<std::int16_t> samples;
    bool loop = false;
};

class ClipRegistry {
public:
    ClipId Add(AudioClip clip);
    const AudioClip* Get(ClipId id) const;
    ClipId Find(const std::string& name) const;
    std::size_t Count() const { return clips.size(); }
    void Clear() { clips.clear(); }

private:
    std::vector<AudioClip> clips;
};

} // namespace engine
