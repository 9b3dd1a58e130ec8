/*
 * Keeps pictures in a list whose index is the id, and raises a generation counter when one is
 * added or replaced.
 */
#include "engine/Picture.h"

namespace engine {

PictureId PictureRegistry::Add(Picture picture) {
    pictures.push_back(std::move(picture));
    ++generation;
    return static_cast<PictureId>(pictures.size() - 1);
}

// The pointer holds until the next Add, which may move the elements; Replace changes the picture
// behind it.
const Picture* PictureRegistry::Get(PictureId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= pictures.size()) {
        return nullptr;
    }
    return &pictures[static_cast<std::size_t>(id)];
}

PictureId PictureRegistry::Find(const std::string& name) const {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].name == name) {
            return static_cast<PictureId>(i);
        }
    }
    return NO_PICTURE;
}

// The id stays while the whole picture changes, name included, so Find then goes by the new name.
// An id out of range changes nothing.
void PictureRegistry::Replace(PictureId id, Picture picture) {
    if (id >= 0 && static_cast<std::size_t>(id) < pictures.size()) {
        pictures[static_cast<std::size_t>(id)] = std::move(picture);
        ++generation;
    }
}

} // namespace engine
