/*
 * Renders small scenes into an offscreen target and checks single pixels of the result, along with
 * the pure functions that place the playfield and rank the sorting layers. Tests fill the engine's
 * world and picture store, render, and look up output positions worked out from world coordinates.
 * World (0, 0) is the stage's top-left corner with y pointing up, so things on the stage have
 * negative y. The playfield is 640x360 world pixels, which makes the scale 1 at 640x360 and 2 at
 * 1280x720.
 */
#include "SdlTestSupport.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace sdltest;

struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    // Alpha is forced to opaque, so a comparison with the colour constants depends on red, green
    // and blue alone. The pixels are stored row by row from the top.
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)] | 0xFF000000u;
    }
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(false); }
    void TearDown() override { engine::Engine::Reset(false); }

    // Draws the current world with a new target on each call, so nothing uploaded for one frame is
    // carried into the next. Tests that need one target across frames make their own Offscreen.
    // The checks use EXPECT because ASSERT cannot be used in a function that returns a value.
    static Frame Render(int w, int h) {
        engine::sdl::Offscreen target(w, h);
        EXPECT_TRUE(target.Ok()) << target.Error();
        Frame f;
        f.width = w;
        f.height = h;
        f.pixels = target.Render(engine::Engine::Get().world);
        EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(w * h));
        return f;
    }
};

// The exact fit is the smaller of w / 640 and h / 360. For 1366x768 it is about 2.13, which drops
// to 2 and leaves bars of 43 and 24. For 960x720 it is 1.5 and stays so, as 1 would lose a third
// of the size. For 1000x720 the height 562.5 becomes 563 and the bar above it 78.
TEST(Playfield, FitsTheOutputWithWholeScalesWhenTheyFit) {
    struct Case {
        int w, h;
        engine::sdl::Viewport expected;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720, 2}},   // exact
        {1920, 1080, {0, 0, 1920, 1080, 3}}, // exact
        {1366, 768, {43, 24, 1280, 720, 2}}, // the odd laptop size keeps sharp pixels
        {1400, 720, {60, 0, 1280, 720, 2}},
        {960, 720, {0, 90, 960, 540, 1.5f}}, // a whole scale of 1 would leave the stage small
        {1000, 720, {0, 78, 1000, 563, 1.5625f}},
        {2560, 720, {640, 0, 1280, 720, 2}}, // 32:9 letterboxed at the sides
        {320, 180, {0, 0, 320, 180, 0.5f}},  // smaller than the playfield: a fractional fit
    };
    for (const Case& c : cases) {
        const engine::sdl::Viewport v = engine::sdl::PlayfieldViewport(c.w, c.h);
        EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(v.h, c.expected.h) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.scale, c.expected.scale) << c.w << "x" << c.h;
    }
}

TEST(Playfield, SortingLayersRunBackToFront) {
    const char* order[] = {"Back", "BehindObject", "Default", "Object", "Front", "Effect"};
    for (int i = 0; i + 1 < 6; ++i) {
        // Strictly less, so no two of the named layers may share a rank.
        EXPECT_LT(engine::sdl::SortingLayerRank(order[i]), engine::sdl::SortingLayerRank(order[i + 1]));
    }
    // An unknown layer name falls back to the rank of "Default".
    EXPECT_EQ(engine::sdl::SortingLayerRank("NoSuchLayer"), engine::sdl::SortingLayerRank("Default"));
}

TEST_F(RendererTest, DrawsWithoutAnyDisplay) {
    // These changes last for the rest of the process, so later tests in the same run go without a
    // display too.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    AddSprite("box", AddPicture("red", 32, 32, RED), 16, -16);
    const Frame f = Render(640, 360);
    // A 32x32 picture centred on (16, -16) fills output 0 to 31 at scale 1, so (16, 16) is inside
    // it and (40, 40) is not.
    EXPECT_EQ(f.At(16, 16), RED);
    EXPECT_EQ(f.At(40, 40), BLACK);
}

TEST_F(RendererTest, SpritesLandWhereTheirObjectsAreWithMirroring) {
    // A 32x32 picture centred on the object: world (48, -48) covers output 64..127 at scale 2.
    // Its white 4x4 marker starts top-left; mirroring moves it about the pivot.
    struct Case {
        const char* name;
        bool flipX, flipY;
        float scaleX, scaleY;
        int markerX, markerY; // output pixel inside the marker
    };
    // At scale 2 the marker covers output 64 to 71, and once mirrored 120 to 127, so 66 and 125
    // fall inside it. A flip and a negative scale on the same axis cancel out.
    const Case cases[] = {
        {"plain", false, false, 1, 1, 66, 66},
        {"flipX", true, false, 1, 1, 125, 66},
        {"negative scale x", false, false, -1, 1, 125, 66},
        {"flipX undone by negative scale", true, false, -1, 1, 66, 66},
        {"flipY", false, true, 1, 1, 66, 125},
        {"negative scale y", false, false, 1, -1, 66, 125},
    };
    const engine::PictureId pic = AddPicture("red", 32, 32, RED, 4);
    for (const Case& c : cases) {
        // Removes the last case's sprite. The picture id from before the loop is used again
        // afterwards, so this reset, unlike the fixture's, must keep the pictures.
        engine::Engine::Reset();
        auto* s = AddSprite("box", pic, 48, -48);
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        s->gameObject->transform.scale = {c.scaleX, c.scaleY};
        const Frame f = Render(1280, 720);
        EXPECT_EQ(f.At(c.markerX, c.markerY), WHITE) << c.name;
        EXPECT_EQ(f.At(96, 96), RED) << c.name;
        EXPECT_EQ(f.At(62, 96), BLACK) << c.name; // just left of the sprite
        EXPECT_EQ(f.At(130, 96), BLACK) << c.name;
    }
}

TEST_F(RendererTest, ScaleGrowsAboutThePivot) {
    auto* s = AddSprite("box", AddPicture("red", 16, 16, RED), 100, -100);
    s->gameObject->transform.scale = {2, 2}; // 32x32 world pixels around (100, -100)
    const Frame f = Render(1280, 720);
    // The sprite reaches from 84 to 116 on both axes. World pixel 84 covers output 168 and 169,
    // and the + 1 takes the second of them.
    EXPECT_EQ(f.At(2 * 84 + 1, 2 * 84 + 1), RED);
    EXPECT_EQ(f.At(2 * 115 + 1, 2 * 115 + 1), RED);
    EXPECT_EQ(f.At(2 * 83, 200), BLACK);
    EXPECT_EQ(f.At(2 * 117, 200), BLACK);
}

TEST_F(RendererTest, RotationTurnsCounterClockwiseAboutThePivot) {
    // A bar 32 long and 8 high whose pivot is its left end: turned by 90 degrees it points up.
    engine::Picture bar;
    bar.name = "bar";
    bar.width = 32;
    bar.height = 8;
    bar.pixels.assign(32 * 8, RED);
    // The pivot is a fraction of the picture's size, so 0 and 0.5 mean the left edge at half
    // height.
    bar.pivotX = 0;
    bar.pivotY = 0.5f;
    auto* s = AddSprite("bar", engine::Engine::Get().pictures.Add(bar), 100, -100);
    s->gameObject->transform.rotation = 90;
    const Frame f = Render(1280, 720);
    // Turned, the bar covers output x 192 to 208 and y 136 to 200. Unturned it would run right
    // from x 200 to 264, which is where the last check looks.
    EXPECT_EQ(f.At(200, 2 * 80), RED);    // 20 world pixels above the pivot
    EXPECT_EQ(f.At(200, 2 * 120), BLACK); // nothing below it
    EXPECT_EQ(f.At(2 * 120, 200), BLACK); // nor where the unturned bar would be
}

TEST_F(RendererTest, TintAndAlphaReachThePixels) {
    auto* white = AddSprite("w", AddPicture("white", 32, 32, WHITE), 16, -16);
    white->color = engine::Color{1, 0.5f, 0, 1};
    auto* faded = AddSprite("f", AddPicture("red", 32, 32, RED), 80, -16);
    faded->color = engine::Color{1, 1, 1, 0.5f};
    const Frame f = Render(640, 360);
    const std::uint32_t tinted = f.At(16, 16);
    EXPECT_EQ((tinted >> 16) & 0xFF, 255u);
    // Half of 255 is no whole number, so the tolerance allows for rounding in the drawing.
    EXPECT_NEAR(static_cast<int>((tinted >> 8) & 0xFF), 128, 2);
    EXPECT_EQ(tinted & 0xFF, 0u);
    EXPECT_NEAR(static_cast<int>((f.At(80, 16) >> 16) & 0xFF), 128, 2); // half red over black
}

TEST_F(RendererTest, LayersThenOrderThenCreationDecideWhatIsOnTop) {
    const auto red = AddPicture("red", 32, 32, RED);
    const auto green = AddPicture("green", 32, 32, GREEN);
    const auto blue = AddPicture("blue", 32, 32, BLUE);
    // Column 1: "Object" made first still covers "BehindObject".
    AddSprite("a", red, 16, -16, "Object");
    AddSprite("b", green, 16, -16, "BehindObject");
    // Column 2: within a layer the higher order wins.
    AddSprite("c", red, 80, -16, "Object", 5);
    // Made after "c" but with a lower order, so creation alone would put green on top.
    AddSprite("d", green, 80, -16, "Object", 1);
    // Column 3: same layer and order, the later one is on top.
    AddSprite("e", green, 144, -16, "Object", 0);
    AddSprite("f", blue, 144, -16, "Object", 0);
    const Frame f = Render(640, 360);
    EXPECT_EQ(f.At(16, 16), RED);
    EXPECT_EQ(f.At(80, 16), RED);
    EXPECT_EQ(f.At(144, 16), BLUE);
}

TEST_F(RendererTest, HiddenObjectsAndDisabledSpritesAreNotDrawn) {
    const auto red = AddPicture("red", 32, 32, RED);
    engine::SceneObject* group = engine::Engine::Get().world.CreateObject("group");
    auto* child = AddSprite("child", red, 16, -16);
    // The child itself stays active; it must vanish because its parent is inactive.
    child->gameObject->SetParent(group);
    group->SetActive(false);
    // Here the object stays active and only the component is switched off, which is the second way
    // to hide a sprite.
    AddSprite("off", red, 80, -16)->enabled = false;
    const Frame f = Render(640, 360);
    EXPECT_EQ(f.At(16, 16), BLACK);
    EXPECT_EQ(f.At(80, 16), BLACK);
}

TEST_F(RendererTest, LetterboxesAndClipsToThePlayfield) {
    const auto red = AddPicture("red", 32, 32, RED);
    AddSprite("corner", red, 16, -16);
    // It spans world x -32 to 0, which is output -4 to 60 at this scale and offset. Without
    // clipping, the point (50, 100) checked below would be red.
    AddSprite("outside", red, -16, -50); // left of the stage: hidden in the bar
    const Frame f = Render(1400, 720);   // scale 2, playfield at (60, 0)
    EXPECT_EQ(f.At(61, 1), RED);
    EXPECT_EQ(f.At(50, 100), BLACK);
    EXPECT_EQ(f.At(10, 10), BLACK);
    // The right bar starts at 60 + 1280 = 1340.
    EXPECT_EQ(f.At(1390, 10), BLACK);
}

TEST_F(RendererTest, ReplacedPicturesAreUploadedAgain) {
    auto& pictures = engine::Engine::Get().pictures;
    const auto pic = AddPicture("p", 32, 32, RED);
    AddSprite("box", pic, 16, -16);
    // One target serves both frames, because a new one would have no old upload to replace and the
    // test would prove nothing.
    engine::sdl::Offscreen target(640, 360);
    auto first = target.Render(engine::Engine::Get().world);
    EXPECT_EQ(first[16 * 640 + 16] | 0xFF000000u, RED);
    engine::Picture green = *pictures.Get(pic);
    green.pixels.assign(green.pixels.size(), GREEN);
    // The id stays the same, so the sprite is not touched and the renderer itself has to notice
    // the new pixels.
    pictures.Replace(pic, green);
    auto second = target.Render(engine::Engine::Get().world);
    EXPECT_EQ(second[16 * 640 + 16] | 0xFF000000u, GREEN);
}

TEST_F(RendererTest, CanvasesDrawOverTheWorldAnchoredToTheWindow) {
    auto& world = engine::Engine::Get().world;
    AddSprite("box", AddPicture("red", 32, 32, RED), 16, -344); // bottom-left of the stage
    engine::SceneObject* canvas = world.CreateObject("canvas");
    world.AddComponent<engine::Canvas>(canvas);
    engine::SceneObject* left = world.CreateObject("left", canvas);
    auto* rt = world.AddComponent<engine::RectTransform>(left);
    rt->anchor = {0, 0};
    // Positions count from the anchor to the centre of the rectangle, with y up. This one covers
    // canvas 0 to 32 on both axes, exactly over the sprite at the stage's bottom-left.
    rt->localPosition = {16, 16};
    rt->size = {32, 32};
    world.AddComponent<engine::Image>(left)->color = engine::Color{0, 0, 1, 1};
    engine::SceneObject* right = world.CreateObject("right", canvas);
    auto* rt2 = world.AddComponent<engine::RectTransform>(right);
    rt2->anchor = {1, 0};
    // Anchored to the right edge, so its centre is at canvas x 640 - 20 = 620.
    rt2->localPosition = {-20, 20};
    rt2->size = {20, 20};
    world.AddComponent<engine::Image>(right)->color = engine::Color{0, 1, 0, 1};

    const Frame wide = Render(1280, 720);
    EXPECT_EQ(wide.At(32, 720 - 32), BLUE); // the image covers the sprite under it
    EXPECT_EQ(wide.At(2 * 620, 720 - 40), GREEN);
    // On 4:3 the reference space is scaled by 1.5 and centred, 90 pixels above the bottom.
    const Frame narrow = Render(960, 720);
    // Canvas (16, 16) becomes x 16 * 1.5 = 24 and y 720 - 90 - 24 = 606; the right image's centre
    // (620, 20) becomes (930, 600).
    EXPECT_EQ(narrow.At(24, 606), BLUE);
    EXPECT_EQ(narrow.At(930, 600), GREEN);
    EXPECT_EQ(narrow.At(24, 700), BLACK);
}

TEST_F(RendererTest, AdPanelCoversEverything) {
    AddSprite("box", AddPicture("red", 32, 32, RED), 16, -16);
    engine::sdl::Offscreen target(640, 360);
    // The renderer asks this callback for the panel's texts; here it fills them in and returns
    // true. The test only requires that the red sprite no longer shows, so the panel's look can
    // change freely.
    target.Drawer().adPanel = [](engine::sdl::AdPanelView& view) {
        view.title = "Video";
        view.detail = "3";
        return true;
    };
    const auto pixels = target.Render(engine::Engine::Get().world);
    EXPECT_NE(pixels[16 * 640 + 16] | 0xFF000000u, RED);
}

TEST_F(RendererTest, DebugOutlinesMarkObjectsWithoutPictures) {
    AddSprite("blank", engine::NO_PICTURE, 48, -48);
    engine::sdl::Offscreen plain(640, 360);
    const auto off = plain.Render(engine::Engine::Get().world);
    EXPECT_EQ(off[32 * 640 + 40] | 0xFF000000u, BLACK);
    // A second target, so that the flag is set on this one alone and the first frame shows the
    // default.
    engine::sdl::Offscreen debug(640, 360);
    debug.Drawer().debugOutlines = true;
    const auto on = debug.Render(engine::Engine::Get().world);
    // Without a picture the outline is 32 units wide and high around the object. Its top edge is
    // therefore at y 48 - 16 = 32, and x 40 lies on that edge.
    EXPECT_EQ(on[32 * 640 + 40] | 0xFF000000u, 0xFFFF00FFu); // the outline's top edge
}

} // namespace
