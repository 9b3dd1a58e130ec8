/*
 * Drives pointer and named-button input against a real engine world and checks which button
 * callbacks run, and in what order. Tests build a canvas with buttons that write to a Log, send
 * Down, Move and Up in output pixels, then compare the log lines. Px and Py turn canvas units into
 * those pixels, so positions in the tests can be read in canvas units. The world is reached
 * through the engine singleton, which the fixture resets around each test.
 */
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/WidgetPress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::sdl::CanvasSpace;

// Buttons keep a reference to this, so it must outlive every pointer call that can reach them.
struct Log {
    std::vector<std::string> lines;
};

// A 64x64 button centred at (x, y) of a canvas, anchored at the bottom-left.
engine::Button* AddButton(engine::SceneObject* canvas, const std::string& name, float x, float y, Log& log) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* o = world.CreateObject(name, canvas);
    auto* rt = world.AddComponent<engine::RectTransform>(o);
    rt->anchor = {0, 0};
    rt->localPosition = {x, y};
    rt->size = {64, 64};
    world.AddComponent<engine::Image>(o);
    auto* b = world.AddComponent<engine::Button>(o);
    // The name is captured by value because the argument may be a temporary made from a literal;
    // the log is captured by reference so that the test sees the lines.
    b->onPress = [&log, name] { log.lines.push_back(name + " press"); };
    b->onRelease = [&log, name] { log.lines.push_back(name + " release"); };
    b->onClick = [&log, name] { log.lines.push_back(name + " click"); };
    return b;
}

engine::SceneObject* AddCanvas(int order = 0) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* c = world.CreateObject("canvas");
    world.AddComponent<engine::Canvas>(c)->sortingOrder = order;
    return c;
}

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(false); }
    void TearDown() override { engine::Engine::Reset(false); }
    // 1280x720: 2 output pixels per canvas unit, y flipped.
    const CanvasSpace space = CanvasSpace::ForOutput(1280, 720);
    // Valid only for the 1280x720 space above, which has no offsets: canvas (100, 100) becomes
    // output (200, 520).
    static float Px(float x) { return 2 * x; }
    static float Py(float y) { return 720 - 2 * y; }
};

// The reference area is 640x360 and the smaller of the two ratios wins. For 960x720 that is
// min(1.5, 2) = 1.5, so the area is 540 high and (720 - 540) / 2 = 90 is left above and below.
TEST(CanvasSpaceTest, KeepsTheReferenceAreaWholeAndCentredInAnyWindow) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {1280, 720, 2, 0, 0}, {960, 720, 1.5f, 0, 90}, {1680, 720, 2, 200, 0}, {640, 360, 1, 0, 0}};
    for (const Case& c : cases) {
        const CanvasSpace s = CanvasSpace::ForOutput(c.w, c.h);
        EXPECT_FLOAT_EQ(s.scale, c.scale) << c.w;
        EXPECT_FLOAT_EQ(s.offsetX, c.offsetX) << c.w;
        EXPECT_FLOAT_EQ(s.offsetY, c.offsetY) << c.w;
        // The corners of the reference space land on the corners of its place in the output.
        EXPECT_FLOAT_EQ(s.PixelX(0), c.offsetX);
        // Canvas y runs up from the bottom while output y runs down, so unit 0 is at 720 - 90 =
        // 630 in the 960x720 case.
        EXPECT_FLOAT_EQ(s.PixelY(0), static_cast<float>(c.h) - c.offsetY);
        EXPECT_FLOAT_EQ(s.UnitX(s.PixelX(123)), 123);
        EXPECT_FLOAT_EQ(s.UnitY(s.PixelY(45)), 45);
    }
}

TEST_F(PointerTest, PressOverReleaseClicksAndSlidingOffReleasesWithoutClick) {
    Log log;
    engine::SceneObject* canvas = AddCanvas();
    AddButton(canvas, "jump", 100, 100, log);
    engine::World& world = engine::Engine::Get().world;
    engine::sdl::PointerInput pointer;

    pointer.Down(world, space, -1, Px(100), Py(100));
    // The button spans 68 to 132 on both axes, so lifting at (110, 90) is still on it. The release
    // is reported before the click.
    pointer.Up(world, space, -1, Px(110), Py(90));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"jump press", "jump release", "jump click"}));

    log.lines.clear();
    pointer.Down(world, space, -1, Px(100), Py(100));
    pointer.Move(world, space, -1, Px(120), Py(100)); // still on it
    pointer.Move(world, space, -1, Px(200), Py(100)); // off
    pointer.Up(world, space, -1, Px(200), Py(100));
    // Exactly one release is expected over the slide and the lift together, and no click.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"jump press", "jump release"}));
}

TEST_F(PointerTest, FingersHoldButtonsIndependently) {
    Log log;
    engine::SceneObject* canvas = AddCanvas();
    AddButton(canvas, "left", 50, 50, log);
    AddButton(canvas, "jump", 300, 50, log);
    engine::World& world = engine::Engine::Get().world;
    engine::sdl::PointerInput pointer;
    // The number after the space tells pointers apart. Lifting 1 must end only the press that 1
    // began, so "jump" stays held and the count is 1.
    pointer.Down(world, space, 1, Px(50), Py(50));
    pointer.Down(world, space, 2, Px(300), Py(50));
    pointer.Up(world, space, 1, Px(50), Py(50));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"left press", "jump press", "left release", "left click"}));
    EXPECT_EQ(pointer.HeldCount(), 1u);
}

TEST_F(PointerTest, TouchPaddingCountsAndAPanelOnTopTakesThePress) {
    Log log;
    engine::SceneObject* canvas = AddCanvas();
    engine::Button* right = AddButton(canvas, "right", 100, 100, log);
    // A negative padding grows the touch area. The button's top edge is at 132, and -80 in the
    // last component moves it to 212, which takes in the points at 150 and 200.
    right->gameObject->GetComponent<engine::Image>()->touchPadding = {0, 0, 0, -80};
    engine::World& world = engine::Engine::Get().world;
    engine::sdl::PointerInput pointer;
    pointer.Down(world, space, 1, Px(100), Py(150)); // above the picture, inside the padding
    pointer.Move(world, space, 1, Px(100), Py(200)); // still inside the grown area
    pointer.Up(world, space, 1, Px(100), Py(200));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"right press", "right release", "right click"}));

    log.lines.clear();
    engine::SceneObject* top = AddCanvas(1);
    engine::SceneObject* panel = world.CreateObject("panel", top);
    // As large as the whole reference area and on a canvas with a higher sorting order. It has an
    // Image but no Button, so it shows that a plain picture is enough to block the press below.
    world.AddComponent<engine::RectTransform>(panel)->size = {640, 360};
    world.AddComponent<engine::Image>(panel);
    pointer.Down(world, space, 1, Px(100), Py(100));
    pointer.Up(world, space, 1, Px(100), Py(100));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PointerTest, ASceneLoadWhileHeldLeavesNoDanglingButton) {
    Log log;
    engine::World& world = engine::Engine::Get().world;
    // Each load runs this again, so the second load puts a button with the same name at the same
    // place, writing to the same log.
    world.RegisterScene("again", [&log](engine::World&) { AddButton(AddCanvas(), "jump", 100, 100, log); });
    world.LoadScene("again");
    engine::sdl::PointerInput pointer;
    pointer.Down(world, space, -1, Px(100), Py(100));
    world.LoadScene("again"); // frees the pressed button and makes a new one in its place
    pointer.Move(world, space, -1, Px(300), Py(300));
    pointer.Up(world, space, -1, Px(300), Py(300));
    // Neither the freed button nor its replacement may log a release or a click for the press that
    // began before the load.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"jump press"}));
}

TEST_F(PointerTest, NamedButtonsArePressedOnlyWhenShownAndReleasedEvenWhenHidden) {
    Log log;
    engine::World& world = engine::Engine::Get().world;
    engine::Button* pause = AddButton(AddCanvas(), "ButtonPause", 600, 340, log);
    EXPECT_TRUE(engine::sdl::PressNamedButton(world, "ButtonPause"));
    // Hidden between press and release on purpose: the release must still find the button by name,
    // and it also clicks, while a new press on the hidden button is refused.
    pause->gameObject->SetActive(false);
    engine::sdl::ReleaseNamedButton(world, "ButtonPause");
    EXPECT_FALSE(engine::sdl::PressNamedButton(world, "ButtonPause"));
    EXPECT_FALSE(engine::sdl::PressNamedButton(world, "noSuchButton"));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"ButtonPause press", "ButtonPause release", "ButtonPause click"}));
}

} // namespace
