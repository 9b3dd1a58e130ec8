/*
 * Renders stages 1 to 21 offscreen and compares single pixels with the picture texels that should
 * show there. For each stage the test resets the engine, loads pictures and scene, renders once
 * and then gathers the visible sprites with DrawnSprites. Above gives their draw order, so a point
 * covered by a later sprite or by a widget is skipped. Rotated, scaled or tinted sprites are left
 * out, since what they show doesn't follow from pivot and flips alone.
 */
#include "content/Pictures.h"
#include "engine/Engine.h"
#include "engine/UiLayout.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlRenderer.h"
#include "physics/Common.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"
#include "world/Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The pointers belong to the engine's world and picture table, so a Drawn must not be kept past
// the next Engine::Reset.
struct Drawn {
    const engine::SceneObject* object;
    const engine::SpriteRenderer* sprite;
    const engine::Picture* picture;
    int layer;
    std::size_t index;
    float left, right, bottom, top; // world box of the picture
};

// Whether b is drawn after (above) a, by the renderer's rule.
bool Above(const Drawn& b, const Drawn& a) {
    if (b.layer != a.layer) {
        return b.layer > a.layer;
    }
    if (b.sprite->sortingOrder != a.sprite->sortingOrder) {
        return b.sprite->sortingOrder > a.sprite->sortingOrder;
    }
    const float za = a.object->WorldPosition().z;
    const float zb = b.object->WorldPosition().z;
    // The smaller z lies in front: with layer and order equal, z -1 is drawn over z 0.
    if (za != zb) {
        return zb < za;
    }
    // Place in the world's object list settles the last tie, so two sprites never rank equal.
    return b.index > a.index;
}

std::vector<Drawn> DrawnSprites() {
    std::vector<Drawn> out;
    const auto& objects = engine::Engine::Get().world.Objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const engine::SceneObject* o = objects[i].get();
        const auto* s = o->GetComponent<engine::SpriteRenderer>();
        const engine::Picture* p = s != nullptr ? engine::Engine::Get().pictures.Get(s->picture) : nullptr;
        if (o->IsPendingDestroy() || !o->ActiveInHierarchy() || s == nullptr || !s->enabled || p == nullptr) {
            continue;
        }
        const engine::Vec3 pos = o->WorldPosition();
        const float sx = std::fabs(o->transform.scale.x);
        const float sy = std::fabs(o->transform.scale.y);
        const float w = static_cast<float>(p->width) * sx;
        const float h = static_cast<float>(p->height) * sy;
        // A generous box: rotation is ignored, so grow by the diagonal.
        const float r = o->transform.rotation != 0 ? std::hypot(w, h) : 0;
        // With width 32, pivotX 0.5 and x 100 the box runs from 84 to 116; when rotated, a 30 by
        // 40 picture grows by 50 on every side.
        out.push_back(Drawn{o, s, p, engine::sdl::SortingLayerRank(s->sortingLayer), i,
                            pos.x - p->pivotX * w - r, pos.x + (1 - p->pivotX) * w + r,
                            pos.y - p->pivotY * h - r, pos.y + (1 - p->pivotY) * h + r});
    }
    return out;
}

// Every stage at frame 0, drawn at scale 2: the pixel just below and right of each object's
// position shows that object's own texel, wherever nothing is drawn above it there.
TEST(StageShot, EveryStageShowsEachObjectsPictureWhereTheObjectIs) {
    MemoryStore store;
    for (int stage = 1; stage <= 21; ++stage) {
        engine::Engine::Get().store = nullptr;
        engine::Engine::Reset(true);
        engine::Engine::Get().store = &store;
        content::LoadPictures();
        GameManager::stageNo = stage;
        GameManager::pause = false;
        auto& world = engine::Engine::Get().world;
        RegisterGameMainScene(world);
        world.LoadScene(GAME_MAIN_SCENE);
        world.StartPending();

        engine::sdl::Offscreen target(1280, 720);
        ASSERT_TRUE(target.Ok());
        const std::vector<std::uint32_t> pixels = target.Render(world);
        const std::vector<Drawn> drawn = DrawnSprites();
        int checked = 0;
        for (const Drawn& d : drawn) {
            const engine::Transform& t = d.object->transform;
            const engine::Color& c = d.sprite->color;
            if (t.rotation != 0 || std::fabs(t.scale.x) != 1 || std::fabs(t.scale.y) != 1 || c.r != 1 ||
                c.g != 1 || c.b != 1 || c.a != 1) {
                continue;
            }
            const engine::Vec3 pos = d.object->WorldPosition();
            // A quarter of a world unit is half a pixel at scale 2, so the sample falls in the
            // middle of a pixel: x 100 gives 200.5, hence pixel 200.
            const float px = pos.x + 0.25f;
            const float py = pos.y - 0.25f;
            if (px < 0 || px >= 640 || py > 0 || py <= -360) {
                continue;
            }
            bool covered = false;
            for (const Drawn& other : drawn) {
                // The whole box counts as covering, so a point under a transparent part of a
                // higher sprite is skipped too.
                covered = covered || (&other != &d && Above(other, d) && px >= other.left &&
                                      px < other.right && py >= other.bottom && py < other.top);
            }
            // The controls and panels of the canvases lie above every sprite (canvas units are
            // world units here: the playfield and the canvas share the 640x360 frame).
            for (engine::SceneObject* w : engine::WidgetDrawOrder(world)) {
                const auto* image = w->GetComponent<engine::Image>();
                const auto* text = w->GetComponent<engine::Text>();
                const bool draws = (image != nullptr && image->enabled && image->color.a > 0) ||
                                   (text != nullptr && text->enabled && !text->text.empty());
                // Canvas y counts up from the bottom edge, so world y -50.25 becomes 309.75.
                covered = covered || (draws && engine::CanvasRect(*w).Contains(engine::Vec2{px, 360 + py}));
            }
            if (covered) {
                continue;
            }
            // A flip and a negative scale cancel each other, hence the test for inequality.
            const bool mirrorX = d.sprite->flipX != (t.scale.x < 0);
            const bool mirrorY = d.sprite->flipY != (t.scale.y < 0);
            // Pivots are fractions of whole texels; the margin keeps 5/11 * 11 from landing on 4.99.
            int tx = static_cast<int>(
                std::floor(d.picture->pivotX * static_cast<float>(d.picture->width) + 1e-3f));
            int ty = static_cast<int>(
                std::floor((1 - d.picture->pivotY) * static_cast<float>(d.picture->height) + 1e-3f));
            // Mirroring counts columns from the other edge: in a picture 32 wide, column 16
            // becomes 15.
            tx = mirrorX ? d.picture->width - 1 - tx : tx;
            ty = mirrorY ? d.picture->height - 1 - ty : ty;
            // A pivot on the far edge points past the last texel, and a texel that is not fully
            // opaque would show blended with what lies below.
            if (tx < 0 || ty < 0 || tx >= d.picture->width || ty >= d.picture->height ||
                (d.picture->At(tx, ty) >> 24) != 0xFF) {
                continue;
            }
            const int sx = static_cast<int>(std::floor(px * 2));
            const int sy = static_cast<int>(std::floor(-py * 2));
            // Alpha is forced to 0xFF on the rendered side, so only the colour channels decide.
            EXPECT_EQ(pixels[static_cast<std::size_t>(sy * 1280 + sx)] | 0xFF000000u, d.picture->At(tx, ty))
                << "stage " << stage << ", " << d.object->name << " at (" << pos.x << ", " << pos.y << ")";
            ++checked;
        }
        // Keeps a stage from passing merely because the filters above skipped nearly everything.
        EXPECT_GE(checked, 10) << "stage " << stage;
    }
    // The engine outlives this test while store is a local variable, so the pointer is cleared
    // before the function ends.
    Util::gm = nullptr;
    Common::gm = nullptr;
    engine::Engine::Get().store = nullptr;
    engine::Engine::Reset(false);
}

} // namespace
