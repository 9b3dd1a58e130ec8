/*
 * Checks the path from widget tree to touch: the rectangle each widget gets on a 640 x 360 canvas,
 * the button found under a point, the order widgets are drawn in, and the press, release and click
 * calls a pointer causes. Rectangles are given by their bottom-left corner, with y pointing up.
 * The fixture has its own World and builds canvases, rectangles and buttons in it. The router
 * tests at the end use the same fixture and rest on the same hit test.
 */
#include "engine/UiLayout.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

struct UiLayoutTest : ::testing::Test {
    engine::World world;

    engine::SceneObject* MakeCanvas(const char* name, int order) {
        auto* obj = world.CreateObject(name);
        world.AddComponent<engine::Canvas>(obj)->sortingOrder = order;
        return obj;
    }
    // The anchor is a fraction of the parent's rectangle, and pos moves the widget's centre away
    // from that point, in the parent's scale.
    engine::SceneObject* MakeRect(const char* name, engine::SceneObject* parent, Vec2 anchor, Vec2 pos,
                                  Vec2 size) {
        auto* obj = world.CreateObject(name, parent);
        auto* rt = world.AddComponent<engine::RectTransform>(obj);
        rt->anchor = anchor;
        rt->localPosition = pos;
        rt->size = size;
        return obj;
    }
    // The Image is part of what makes the button hittable: its padding widens the touch area, and
    // disabling it takes the button out of the hit test.
    engine::Button* MakeButton(const char* name, engine::SceneObject* parent, Vec2 anchor, Vec2 pos,
                               Vec2 size) {
        auto* obj = MakeRect(name, parent, anchor, pos, size);
        world.AddComponent<engine::Image>(obj);
        return world.AddComponent<engine::Button>(obj);
    }
};

void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(UiLayoutTest, RectanglesFollowAnchorsPositionsAndScalesDownTheChain) {
    auto* canvas = MakeCanvas("canvas", 0);
    ExpectRect(engine::CanvasRect(*canvas), 0, 0, 640, 360);
    // Bottom-right corner, 40 in and 30 up.
    auto* corner = MakeRect("corner", canvas, {1, 0}, {-40, 30}, {60, 40});
    // Anchor (1, 0) is the point (640, 0); the offset puts the centre at (600, 30), and half of 60
    // x 40 off that gives (570, 10).
    ExpectRect(engine::CanvasRect(*corner), 570, 10, 60, 40);
    // A panel in the middle, scaled to half; its child at the panel's top-left corner.
    auto* panel = MakeRect("panel", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});
    panel->transform.scale = {0.5f, -0.5f}; // mirrored vertically: still half the size
    // The centre is (320, 180) and the scaled size 100 x 50, so the corner is (270, 155). The sign
    // of the scale must not reach the size.
    ExpectRect(engine::CanvasRect(*panel), 270, 155, 100, 50);
    auto* child = MakeRect("child", panel, {0, 1}, {20, -10}, {40, 20});
    // The panel's top-left is (270, 205). Its scale halves the offset to 10 right and 5 down and
    // the size to 20 x 10, so the centre is (280, 200) and the corner (270, 195). The vertical
    // mirroring does not flip the offset.
    ExpectRect(engine::CanvasRect(*child), 270 + 10 - 10, 205 - 5 - 5, 20, 10);
    // A plain object passes its parent's rectangle on.
    auto* group = world.CreateObject("group", panel);
    ExpectRect(engine::CanvasRect(*group), 270, 155, 100, 50);
}

TEST_F(UiLayoutTest, ButtonAtFindsTheTopmostShownClickableButton) {
    auto* hud = MakeCanvas("hud", 0);
    auto* jump = MakeButton("jump", hud, {1, 0}, {-50, 50}, {60, 60}); // 560..620 x 20..80
    auto* pad = MakeButton("left", hud, {0, 0}, {50, 50}, {60, 60});   // 20..80
    // Negative padding grows the touch area: 20..80 becomes 10..90, so x = 12 hits and x = 9
    // misses.
    pad->gameObject->GetComponent<engine::Image>()->touchPadding = {-10, -10, -10, -10};
    struct Case {
        const char* name;
        Vec2 point;
        engine::Button* expected;
    };
    // The left edge counts as inside and the right edge as outside, so buttons that share an edge
    // never both claim a point on it.
    const Case cases[] = {
        {"inside", {590, 50}, jump},
        {"left edge is inside", {560, 50}, jump},
        {"right edge is outside", {620, 50}, nullptr},
        {"grown by negative padding", {12, 50}, pad},
        {"beyond the padding", {9, 50}, nullptr},
        {"empty canvas", {320, 180}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ButtonAt(world, c.point), c.expected) << c.name;
    }
}

TEST_F(UiLayoutTest, HiddenUnclickableAndCoveredButtonsAreNotHit) {
    auto* hud = MakeCanvas("hud", 0);
    auto* jump = MakeButton("jump", hud, {0.5f, 0.5f}, {0, 0}, {60, 60});
    const Vec2 p{320, 180};
    // Proves the hit first, so that each null below comes from the one thing switched off. Each
    // switch is restored before the next is tried.
    ASSERT_EQ(engine::ButtonAt(world, p), jump);

    jump->interactable = false;
    EXPECT_EQ(engine::ButtonAt(world, p), nullptr);
    jump->interactable = true;
    jump->gameObject->GetComponent<engine::Image>()->enabled = false;
    EXPECT_EQ(engine::ButtonAt(world, p), nullptr);
    jump->gameObject->GetComponent<engine::Image>()->enabled = true;
    hud->SetActive(false);
    EXPECT_EQ(engine::ButtonAt(world, p), nullptr);
    hud->SetActive(true);

    // A pause panel on a canvas sorted above, made first: it still covers the button.
    auto* pauseCanvas = world.CreateObject("pauseCanvas");
    world.AddComponent<engine::Canvas>(pauseCanvas)->sortingOrder = 5;
    auto* panel = MakeRect("panel", pauseCanvas, {0.5f, 0.5f}, {0, 0}, {300, 200});
    auto* panelImage = world.AddComponent<engine::Image>(panel);
    // The panel has no button, yet its image takes the touch, so the answer is null and not the
    // button underneath.
    EXPECT_EQ(engine::ButtonAt(world, p), nullptr);
    auto* close = MakeButton("close", panel, {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto* label = MakeRect("label", close->gameObject, {0.5f, 0.5f}, {0, 0}, {20, 20});
    world.AddComponent<engine::Image>(label); // an image inside a button belongs to it
    EXPECT_EQ(engine::ButtonAt(world, p), close);
    // Hidden first, because this button lies over the same point and would go on taking the touch.
    close->gameObject->SetActive(false);
    panelImage->raycastTarget = false; // a decoration lets the touch through
    EXPECT_EQ(engine::ButtonAt(world, p), jump);
    // Order -1 puts the pause canvas below the hud's 0, so the jump button wins although the
    // panel's image takes touches again.
    pauseCanvas->GetComponent<engine::Canvas>()->sortingOrder = -1;
    panelImage->raycastTarget = true;
    EXPECT_EQ(engine::ButtonAt(world, p), jump);
}

TEST_F(UiLayoutTest, DrawOrderSortsCanvasesAndKeepsParentsBeforeChildren) {
    auto* top = MakeCanvas("top", 3);
    auto* bottom = MakeCanvas("bottom", 0);
    auto* a = world.CreateObject("a", top);
    auto* a1 = world.CreateObject("a1", a);
    auto* b = world.CreateObject("b", top);
    auto* hidden = world.CreateObject("hidden", bottom);
    hidden->SetActive(false);
    world.CreateObject("underHidden", hidden);
    world.CreateObject("loose"); // on no canvas
    // The lower sortingOrder comes first although that canvas was made second. Within a canvas the
    // walk goes depth first, so a1 precedes its parent's sibling b. An inactive object drops out
    // with its whole subtree.
    EXPECT_EQ(engine::WidgetDrawOrder(world), (std::vector<engine::SceneObject*>{bottom, top, a, a1, b}));
}

} // namespace

#include "engine/PointerRouter.h"

namespace {

TEST_F(UiLayoutTest, PointerRouterClicksOnlyOnReleaseOverThePressedButton) {
    auto* hud = MakeCanvas("hud", 0);
    auto* left = MakeButton("left", hud, {0, 0}, {50, 50}, {60, 60});
    std::vector<std::string> log;
    left->onPress = [&] { log.push_back("press"); };
    left->onRelease = [&] { log.push_back("release"); };
    left->onClick = [&] { log.push_back("click"); };
    engine::PointerRouter router(world);
    EXPECT_EQ(router.Down(0, {50, 50}), left);
    // The release need not hit the same point, just the same button: (52, 48) is still within
    // 20..80. The release call comes before the click.
    router.Up(0, {52, 48});
    EXPECT_EQ(router.Down(1, {50, 50}), left);
    router.Up(1, {300, 300}); // slid off: released, no click
    router.Down(2, {50, 50});
    router.CancelAll();
    // Adds nothing to the log, whose last release came from CancelAll; a second one here would
    // call onRelease twice for one press.
    router.Up(2, {50, 50}); // already cancelled
    EXPECT_EQ(
        log, (std::vector<std::string>{"press", "release", "click", "press", "release", "press", "release"}));
}

TEST_F(UiLayoutTest, PointerRouterForgetsAButtonThatItsPressDestroyed) {
    world.RegisterScene("Play", [](engine::World& w) {
        auto* canvas = w.CreateObject("hud");
        w.AddComponent<engine::Canvas>(canvas);
        auto* obj = w.CreateObject("menu", canvas);
        // As large as the canvas, so that the touch at (10, 10) lands on it.
        w.AddComponent<engine::RectTransform>(obj)->size = {640, 360};
        auto* button = w.AddComponent<engine::Button>(obj);
        button->onPress = [&w] { w.LoadScene("Play"); };
    });
    world.LoadScene("Play");
    engine::PointerRouter router(world);
    // The press handler reloads the scene while Down is still running, and the button goes with
    // the old scene. Down must notice this before it stores or returns the pointer, or the Up
    // below would use a dead object.
    EXPECT_EQ(router.Down(0, {10, 10}), nullptr); // its scene was reloaded under it
    router.Up(0, {10, 10});
    // One load by the test and one by the press; the release adds none.
    EXPECT_EQ(world.SceneLoadCount(), 2);
}

} // namespace
