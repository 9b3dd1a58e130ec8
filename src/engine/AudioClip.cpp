/*
 * Stores sound clips in a growing list and hands out each clip's index as its id, so an id stays
 * valid until Clear.
 */
#include "engine/AudioClip.h"

namespace engine {

ClipId ClipRegistry::Add(AudioClip clip) {
    clips.push_back(std::move(clip));
    return static_cast<ClipId>(clips.size() - 1);
}

// The pointer holds until the next Add or Clear, since growth may move the elements.
const AudioClip* ClipRegistry::Get(ClipId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= clips.size()) {
        return nullptr;
    }
    return &clips[static_cast<std::size_t>(id)];
}

// Scans in order, so of clips sharing a name the one added first is found.
ClipId ClipRegistry::Find(const std::string& name) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == name) {
            return static_cast<ClipId>(i);
        }
    }
    return NO_CLIP;
}

} // namespace engine
