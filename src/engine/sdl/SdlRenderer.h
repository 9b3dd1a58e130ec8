#pragma once
// Draws the world: the stage through a camera whose view is the 640x360 playfield, scaled to fit
// the output with letterboxing (see CanvasSpace.h for the scale), then the canvases in screen space, then the
// full-screen ad panel when one is shown.
//
// Sprites are drawn by sorting layer, then sorting order, then depth (a larger z is farther and
// drawn first), then creation order. The layers, back to front:
//   "Back", "BehindObject", "Default", "Object", "Front", "Effect"
// A layer name outside this list is drawn with "Default".

#include "engine/UiLayout.h"
#include "engine/World.h"
#include "engine/sdl/CanvasSpace.h"
#include "engine/sdl/TextCache.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::sdl {

int SortingLayerRank(const std::string& layer);

// What the full-screen ad panel shows while an ad plays.
struct AdPanelView {
    std::string title;  // "Rewarded video", ...
    std::string detail; // "3 s", ...
    std::string footer; // who the panel is from
    float progress = 0; // 0 when it opens, 1 when it is done
};

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, TextCache& text);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears and draws one frame of the world; the caller presents or reads it back.
    void Draw(const World& world);

    // Answers true and fills the view while an ad panel is to be shown above everything.
    std::function<bool(AdPanelView&)> adPanel;
    // Outlines objects without a picture (and widget rectangles) in magenta.
    bool debugOutlines = false;

    SDL_Renderer* Renderer() const { return renderer; }
    // Output size in pixels (re-read every frame, so high-DPI and resizes need nothing else).
    void OutputSize(int& w, int& h) const;

    // The current target's pixels, 0xAARRGGBB, row 0 at the top; empty on failure.
    static std::vector<std::uint32_t> ReadPixels(SDL_Renderer* renderer, int& width, int& height);

private:
    void UploadPictures();
    void DrawSprites(const World& world, const Viewport& view);
    void DrawCanvases(const World& world, const CanvasSpace& space);
    void DrawText(const SceneObject& object, const Rect& rect, const CanvasSpace& space);
    void DrawAdPanel(const CanvasSpace& space);
    void FillRect(const SDL_FRect& r, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb, std::uint8_t ca);
    SDL_Texture* Texture(int picture) const;

    SDL_Renderer* renderer;
    TextCache& text;
    std::vector<SDL_Texture*> textures;
    int uploadedGeneration = -1;
};

} // namespace engine::sdl
