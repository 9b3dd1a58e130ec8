/*
 * Draws one frame of a world into the SDL renderer: sprites clipped to the playfield, then
 * widgets, then the ad panel if its callback asks for one. Draw runs that sequence after bringing
 * the texture list in step with the engine's picture registry; the list is indexed by picture id,
 * and sprites and images look their textures up in it. Texts come from a borrowed TextCache, whose
 * frame is closed after the last text is drawn. The SDL renderer and the cache must outlive this
 * object, because its destructor still releases textures.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr float PLAYFIELD_WIDTH = 640;
constexpr float PLAYFIELD_HEIGHT = 360;
// A layer's position here is its rank, and lower ranks are drawn first. DEFAULT_LAYER_RANK must
// stay the index of "Default", so inserting a layer before it changes both.
constexpr std::array<const char*, 6> SORTING_LAYERS = {"Back",   "BehindObject", "Default",
                                                       "Object", "Front",        "Effect"};
constexpr int DEFAULT_LAYER_RANK = 2;

// Clamping comes first because the cast would wrap: 1.2 would give 306 and end up as 50. In range,
// 0.5 gives 127.5, which rounds to 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Whole output pixels for both edges, so neighbouring cells meet without seams at any scale.
SDL_Rect SnapRect(float left, float top, float width, float height) {
    // The size comes from the rounded edges, not from rounding the width. A cell at 10.4 that is
    // 10.4 wide spans 10 to 21, and its neighbour at 20.8 starts at 21; a rounded width of 10
    // would leave a gap.
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    const int x1 = static_cast<int>(std::lround(left + width));
    const int y1 = static_cast<int>(std::lround(top + height));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// One sprite waiting to be drawn. The pointers are borrowed from the world for a single
// DrawSprites call, and the layer rank is looked up once here so that sorting compares no strings.
struct SpriteDraw {
    const SceneObject* object;
    const SpriteRenderer* sprite;
    int layer;
    std::size_t index;
};

} // namespace

int SortingLayerRank(const std::string& layer) {
    for (std::size_t i = 0; i < SORTING_LAYERS.size(); ++i) {
        if (layer == SORTING_LAYERS[i]) {
            return static_cast<int>(i);
        }
    }
    return DEFAULT_LAYER_RANK;
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, TextCache& t) : renderer(r), text(t) {}

// The cache object lives on, but its textures are dropped here along with the pictures, while the
// SDL renderer still exists.
SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* tex : textures) {
        if (tex != nullptr) {
            SDL_DestroyTexture(tex);
        }
    }
    text.Clear();
}

void SdlRenderer::OutputSize(int& w, int& h) const {
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        w = static_cast<int>(PLAYFIELD_WIDTH);
        h = static_cast<int>(PLAYFIELD_HEIGHT);
    }
}

void SdlRenderer::UploadPictures() {
    const PictureRegistry& pictures = Engine::Get().pictures;
    if (pictures.Generation() == uploadedGeneration) {
        return;
    }
    // Recorded before the upload, so a picture that fails to upload is not tried again until the
    // registry's generation changes.
    uploadedGeneration = pictures.Generation();
    for (SDL_Texture* tex : textures) {
        if (tex != nullptr) {
            SDL_DestroyTexture(tex);
        }
    }
    // Skipped pictures keep a null slot, so that index and picture id stay equal.
    textures.assign(pictures.Count(), nullptr);
    for (std::size_t i = 0; i < pictures.Count(); ++i) {
        const Picture* p = pictures.Get(static_cast<PictureId>(i));
        // SDL reads width times height pixels from the buffer, so a picture with fewer must not
        // reach the upload.
        if (p == nullptr || p->width <= 0 || p->height <= 0 ||
            p->pixels.size() < static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height)) {
            continue;
        }
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             p->width, p->height);
        if (tex == nullptr) {
            continue;
        }
        // The pitch is in bytes, four for each ARGB pixel: a picture 32 pixels wide has rows of
        // 128 bytes.
        SDL_UpdateTexture(tex, nullptr, p->pixels.data(), p->width * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        textures[i] = tex;
    }
}

// Null means there is nothing to draw for this id, whether it is out of range or its upload was
// skipped; callers then fall back or skip.
SDL_Texture* SdlRenderer::Texture(int picture) const {
    if (picture < 0 || static_cast<std::size_t>(picture) >= textures.size()) {
        return nullptr;
    }
    return textures[static_cast<std::size_t>(picture)];
}

void SdlRenderer::Draw(const World& world) {
    UploadPictures();
    int w = 0;
    int h = 0;
    OutputSize(w, h);
    SDL_RenderSetClipRect(renderer, nullptr);
    // FillRect relies on this mode for translucent panels and does not set it itself. Textures
    // carry their own blend mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    const Viewport view = PlayfieldViewport(w, h);
    const SDL_Rect clip{view.x, view.y, view.w, view.h};
    // Keeps sprites that reach past the playfield out of the letterbox bars, which stay black.
    SDL_RenderSetClipRect(renderer, &clip);
    DrawSprites(world, view);
    SDL_RenderSetClipRect(renderer, nullptr);

    const CanvasSpace space = CanvasSpace::ForOutput(w, h);
    DrawCanvases(world, space);
    DrawAdPanel(space);
    text.EndFrame();
}

void SdlRenderer::DrawSprites(const World& world, const Viewport& view) {
    std::vector<SpriteDraw> draws;
    const auto& objects = world.Objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SceneObject* o = objects[i].get();
        if (o->IsPendingDestroy() || !o->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& c : o->Components()) {
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s != nullptr && s->enabled) {
                draws.push_back(SpriteDraw{o, s, SortingLayerRank(s->sortingLayer), i});
            }
        }
    }
    // The first difference decides: layer, sorting order, then depth, where z 5 is drawn before z
    // 1. Sprites on the same object tie even on index, and the stable sort leaves them in
    // component order.
    std::stable_sort(draws.begin(), draws.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.sprite->sortingOrder != b.sprite->sortingOrder) {
            return a.sprite->sortingOrder < b.sprite->sortingOrder;
        }
        const float za = a.object->WorldPosition().z;
        const float zb = b.object->WorldPosition().z;
        if (za != zb) {
            return za > zb;
        }
        return a.index < b.index;
    });

    const PictureRegistry& pictures = Engine::Get().pictures;
    for (const SpriteDraw& d : draws) {
        const Vec3 pos = d.object->WorldPosition();
        const Transform& t = d.object->transform;
        const float px = static_cast<float>(view.x) + pos.x * view.scale;
        // World y grows upwards and screen y downwards, hence the minus. The world origin is the
        // view's top-left corner: at scale 2, y = -100 lands 200 pixels below it.
        const float py = static_cast<float>(view.y) - pos.y * view.scale;
        const Picture* pic = pictures.Get(d.sprite->picture);
        SDL_Texture* tex = Texture(d.sprite->picture);
        if (pic == nullptr || tex == nullptr) {
            if (debugOutlines) {
                const float half = 16 * view.scale;
                SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
                const SDL_FRect r{px - half, py - half, 2 * half, 2 * half};
                SDL_RenderDrawRectF(renderer, &r);
            }
            continue;
        }
        // A flip flag and a negative scale cancel each other out. The sign is used up here, so the
        // sizes below take the absolute scale.
        const bool mirrorX = d.sprite->flipX != (t.scale.x < 0);
        const bool mirrorY = d.sprite->flipY != (t.scale.y < 0);
        const float sx = std::fabs(t.scale.x) * view.scale;
        const float sy = std::fabs(t.scale.y) * view.scale;
        const float pw = static_cast<float>(pic->width);
        const float ph = static_cast<float>(pic->height);
        // Mirroring turns the picture about its pivot, as it would turn about the object's origin.
        const float pivotLeft = (mirrorX ? 1 - pic->pivotX : pic->pivotX) * pw * sx;
        // pivotY counts from the bottom of the picture. With pivotY 0.25 and a drawn height of 80,
        // the top edge lies 60 pixels above the object, or 20 when mirrored.
        const float pivotTop = (mirrorY ? pic->pivotY : 1 - pic->pivotY) * ph * sy;
        const SDL_Rect dst = SnapRect(px - pivotLeft, py - pivotTop, pw * sx, ph * sy);
        // SDL wants the turning point relative to the target's corner, so the object's rounded
        // position is taken minus the snapped corner.
        const SDL_Point centre{static_cast<int>(std::lround(px)) - dst.x,
                               static_cast<int>(std::lround(py)) - dst.y};
        const Color& c = d.sprite->color;
        // The tint stays on the texture, which sprites and images with the same picture share, so
        // it is set again before each copy.
        SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(tex, Byte(c.a));
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        // The world turns counter-clockwise; SDL turns clockwise on a y-down screen.
        SDL_RenderCopyEx(renderer, tex, nullptr, &dst, -static_cast<double>(t.rotation), &centre,
                         static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::FillRect(const SDL_FRect& r, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb,
                           std::uint8_t ca) {
    SDL_SetRenderDrawColor(renderer, cr, cg, cb, ca);
    const SDL_Rect snapped = SnapRect(r.x, r.y, r.w, r.h);
    SDL_RenderFillRect(renderer, &snapped);
}

void SdlRenderer::DrawCanvases(const World& world, const CanvasSpace& space) {
    const PictureRegistry& pictures = Engine::Get().pictures;
    for (SceneObject* object : WidgetDrawOrder(world)) {
        const SceneObject& o = *object;
        const Rect rect = CanvasRect(o);
        const float left = space.PixelX(rect.x);
        // The rect's y is its bottom edge, so the top pixel row comes from y plus height.
        const float top = space.PixelY(rect.y + rect.height);
        const float pw = rect.width * space.scale;
        const float ph = rect.height * space.scale;
        if (const auto* image = o.GetComponent<Image>(); image != nullptr && image->enabled) {
            const Color& c = image->color;
            SDL_Texture* tex = Texture(image->picture);
            if (pictures.Get(image->picture) != nullptr && tex != nullptr) {
                SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
                SDL_SetTextureAlphaMod(tex, Byte(c.a));
                const SDL_Rect dst = SnapRect(left, top, pw, ph);
                const int flip = (o.transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                 (o.transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
                // With a null centre SDL turns the image about the middle of its rectangle; unlike
                // sprites, no pivot is used.
                SDL_RenderCopyEx(renderer, tex, nullptr, &dst, -static_cast<double>(o.transform.rotation),
                                 nullptr, static_cast<SDL_RendererFlip>(flip));
            } else {
                // An image without a picture is a plain panel of its colour.
                FillRect(SDL_FRect{left, top, pw, ph}, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
            }
        }
        // Drawn after the image of the same widget, so a label lies on top of its panel.
        if (o.GetComponent<Text>() != nullptr) {
            DrawText(o, rect, space);
        }
        if (debugOutlines && o.GetComponent<Button>() != nullptr) {
            const auto* image = o.GetComponent<Image>();
            // Shows the area with the image's touch padding, which can be larger than the visible
            // widget.
            const Rect touch = image != nullptr ? rect.Padded(image->touchPadding) : rect;
            SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
            const SDL_FRect r{space.PixelX(touch.x), space.PixelY(touch.y + touch.height),
                              touch.width * space.scale, touch.height * space.scale};
            SDL_RenderDrawRectF(renderer, &r);
        }
    }
}

void SdlRenderer::DrawText(const SceneObject& object, const Rect& rect, const CanvasSpace& space) {
    const auto* t = object.GetComponent<Text>();
    if (t == nullptr || !t->enabled || t->text.empty()) {
        return;
    }
    // Text is rendered at its final pixel size and copied unscaled: size 20 at scale 1.5 is
    // rendered at 30. The minimum of 1 matters because the cache gives no font for 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(t->fontSize * space.scale)));
    const int wrap = std::max(0, static_cast<int>(std::lround(rect.width * space.scale)));
    // The colour is cached as opaque and the alpha applied to the texture afterwards, so a fading
    // text reuses one entry instead of rendering a new one for each alpha step.
    const SDL_Color colour{Byte(t->color.r), Byte(t->color.g), Byte(t->color.b), 255};
    const TextCache::Entry e = text.Get(renderer, t->text, pixelSize, colour, wrap);
    if (e.texture == nullptr) {
        return;
    }
    SDL_SetTextureAlphaMod(e.texture, Byte(t->color.a));
    const float left = space.PixelX(rect.x);
    const float width = rect.width * space.scale;
    // Alignment moves the rendered block as a whole; centred is the case when neither branch below
    // applies.
    float x = left + (width - static_cast<float>(e.width)) / 2;
    if (t->align == TextAlign::Left) {
        x = left;
    } else if (t->align == TextAlign::Right) {
        x = left + width - static_cast<float>(e.width);
    }
    const float y = space.PixelY(rect.y + rect.height / 2) - static_cast<float>(e.height) / 2;
    const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), e.width, e.height};
    SDL_RenderCopy(renderer, e.texture, nullptr, &dst);
}

void SdlRenderer::DrawAdPanel(const CanvasSpace& space) {
    AdPanelView view;
    // The callback may be unset, and calling an empty std::function would throw.
    if (!adPanel || !adPanel(view)) {
        return;
    }
    const float w = static_cast<float>(space.outputWidth);
    const float h = static_cast<float>(space.outputHeight);
    FillRect(SDL_FRect{0, 0, w, h}, 16, 18, 32, 255);
    // A framed card in the game's colours, with a bar that fills as the video plays.
    FillRect(SDL_FRect{w * 0.2f - 4, h * 0.28f - 4, w * 0.6f + 8, h * 0.46f + 8}, 232, 176, 64, 255);
    FillRect(SDL_FRect{w * 0.2f, h * 0.28f, w * 0.6f, h * 0.46f}, 48, 56, 96, 255);
    FillRect(SDL_FRect{w * 0.2f, h * 0.28f, w * 0.6f, h * 0.06f}, 72, 132, 216, 255);
    const float barX = w * 0.28f, barY = h * 0.64f, barW = w * 0.44f, barH = h * 0.025f;
    FillRect(SDL_FRect{barX - 2, barY - 2, barW + 4, barH + 4}, 24, 28, 48, 255);
    // Clamped so the fill never leaves its trough: on a 1000 pixel wide output the bar is 440
    // wide, and progress 0.5 fills 220.
    FillRect(SDL_FRect{barX, barY, barW * std::clamp(view.progress, 0.0f, 1.0f), barH}, 104, 200, 96, 255);
    // The close mark in the top-right corner (the window takes clicks there).
    const float mark = 40 * static_cast<float>(space.outputWidth) / 640;
    FillRect(SDL_FRect{w - mark, 0, mark, mark}, 64, 64, 80, 255);
    SDL_SetRenderDrawColor(renderer, 230, 230, 240, 255);
    const float m0 = mark * 0.3f;
    const float m1 = mark * 0.7f;
    // Three copies, one pixel apart sideways, thicken each stroke of the cross.
    for (int k = -1; k <= 1; ++k) {
        const float d = static_cast<float>(k);
        SDL_RenderDrawLineF(renderer, w - mark + m0 + d, m0, w - mark + m1 + d, m1);
        SDL_RenderDrawLineF(renderer, w - mark + m1 + d, m0, w - mark + m0 + d, m1);
    }
    const int big = std::max(1, static_cast<int>(std::lround(24 * space.scale)));
    const int small = std::max(1, static_cast<int>(std::lround(16 * space.scale)));
    const SDL_Color white{255, 255, 255, 255};
    // Each line has a font size and the height of its centre as a fraction of the output. The card
    // ends at 0.74, so the footer at 0.85 sits below it.
    const std::pair<const std::string*, std::pair<int, float>> lines[] = {
        {&view.title, {big, 0.42f}}, {&view.detail, {small, 0.55f}}, {&view.footer, {small, 0.85f}}};
    for (const auto& [line, style] : lines) {
        const TextCache::Entry e = text.Get(renderer, *line, style.first, white, 0);
        if (e.texture != nullptr) {
            const SDL_Rect dst{static_cast<int>((w - static_cast<float>(e.width)) / 2),
                               static_cast<int>(h * style.second - static_cast<float>(e.height) / 2), e.width,
                               e.height};
            SDL_RenderCopy(renderer, e.texture, nullptr, &dst);
        }
    }
}

// Reads what is in the target now, so call it after drawing and before presenting. Rows are packed
// without padding.
std::vector<std::uint32_t> SdlRenderer::ReadPixels(SDL_Renderer* renderer, int& width, int& height) {
    std::vector<std::uint32_t> pixels;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return pixels;
    }
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        // The buffer already has its full size here; emptying it is how the caller learns of the
        // failure.
        pixels.clear();
    }
    return pixels;
}

} // namespace engine::sdl
