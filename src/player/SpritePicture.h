#pragma once
// Picture switching for stage objects and effects. Picture lists may be empty (tests run
// without painted content), so an index beyond the list leaves the picture as it is.

#include "engine/SpriteRenderer.h"

#include <cstddef>
#include <vector>

inline void ShowPicture(engine::SpriteRenderer* sprite, const std::vector<engine::PictureId>& pictures,
                        std::size_t k) {
    if (sprite != nullptr && k < pictures.size()) {
        sprite->picture = pictures[k];
    }
}

inline void HidePicture(engine::SpriteRenderer* sprite) {
    if (sprite != nullptr) {
        sprite->picture = engine::NO_PICTURE;
    }
}
