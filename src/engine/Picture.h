#pragma once
// Pixel pictures (RGBA, row 0 at the top) painted by the content layer and drawn by the back end.
// A picture's pivot is its centre unless set; one texel is one world pixel.

#include "engine/SpriteRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB
    float pivotX = 0.5f;               // fraction of the width, from the left
    float pivotY = 0.5f;               // fraction of the height, from the bottom

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    void Set(int x, int y, std::uint32_t argb) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            pixels[static_cast<std::size_t>(y * width + x)] = argb;
        }
    }
};

class PictureRegistry {
public:
    PictureId Add(Picture picture);
    const Picture* Get(PictureId id) const;
    PictureId Find(const std::string& name) const;
    std::size_t Count() const { return pictures.size(); }
    // Bumped on every change so a back end knows when to re-upload textures.
    int Generation() const { return generation; }
    void Replace(PictureId id, Picture picture);

private:
    std::vector<Picture> pictures;
    int generation = 0;
};

} // namespace engine
