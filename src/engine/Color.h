#pragma once
// RGBA colour as four floats in [0, 1], the way sprites and widget images are tinted.

#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                     std::uint8_t a8 = 255) {
        return Color{r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace engine
