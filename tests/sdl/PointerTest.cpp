#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/UiLayout.h"
#include "engine/sdl/WidgetPress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::sdl::CanvasSpace;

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
    static float Px(float x) { return 2 * x; }
    static float Py(float y) { return 720 - 2 * y; }
};

TEST(CanvasSpaceTest, KeepsTheReferenceAreaInsideAnyWindow) {
    struct Case {
        int w, h;
        float scale, width, height;
    };
    const Case cases[] = {{1280, 720, 2, 640, 360},
                          {960, 720, 1.5f, 640, 480},
                          {1680, 720, 2, 840, 360},
                          {640, 360, 1, 640, 360}};
    for (const Case& c : cases) {
        const CanvasSpace s = CanvasSpace::ForOutput(c.w, c.h);
        EXPECT_FLOAT_EQ(s.scale, c.scale) << c.w;
        EXPECT_FLOAT_EQ(s.width, c.width) << c.w;
        EXPECT_FLOAT_EQ(s.height, c.height) << c.w;
    }
}

TEST_F(PointerTest, PressOverReleaseClicksAndSlidingOffReleasesWithoutClick) {
    Log log;
    engine::SceneObject* canvas = AddCanvas();
    AddButton(canvas, "jump", 100, 100, log);
    engine::World& world = engine::Engine::Get().world;
    engine::sdl::PointerInput pointer;

    pointer.Down(world, space, -1, Px(100), Py(100));
    pointer.Up(world, space, -1, Px(110), Py(90));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"jump press", "jump release", "jump click"}));

    log.lines.clear();
    pointer.Down(world, space, -1, Px(100), Py(100));
    pointer.Move(world, space, -1, Px(120), Py(100)); // still on it
    pointer.Move(world, space, -1, Px(200), Py(100)); // off
    pointer.Up(world, space, -1, Px(200), Py(100));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"jump press", "jump release"}));
}

TEST_F(PointerTest, FingersHoldButtonsIndependently) {
    Log log;
    engine::SceneObject* canvas = AddCanvas();
    AddButton(canvas, "left", 50, 50, log);
    AddButton(canvas, "jump", 300, 50, log);
    engine::World& world = engine::Engine::Get().world;
    engine::sdl::PointerInput pointer;
    pointer.Down(world, space, 1, Px(50), Py(50));
    pointer.Down(world, space, 2, Px(300), Py(50));
    pointer.Up(world, space, 1, Px(50), Py(50));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"left press", "jump press", "left release", "left click"}));
    EXPECT_EQ(pointer.HeldCount(), 1u);
}

TEST_F(PointerTest, HitTestHonoursPaddingVisibilityClickabilityAndWhatIsOnTop) {
    Log log;
    engine::SceneObject* canvas = AddCanvas();
    engine::Button* right = AddButton(canvas, "right", 100, 100, log);
    engine::World& world = engine::Engine::Get().world;
    auto hit = [&](float x, float y) {
        return engine::sdl::HitTestButton(engine::sdl::LayOutCanvases(world, space), x, y);
    };
    EXPECT_EQ(hit(100, 100), right);
    EXPECT_EQ(hit(100, 150), nullptr); // above the picture
    right->gameObject->GetComponent<engine::Image>()->touchPadding = {0, 0, 0, -80};
    EXPECT_EQ(hit(100, 150), right); // a negative padding grows the touch area upwards
    EXPECT_EQ(hit(100, 70), right);
    EXPECT_EQ(hit(140, 100), nullptr);

    right->interactable = false;
    EXPECT_EQ(hit(100, 100), nullptr);
    right->interactable = true;
    right->gameObject->SetActive(false);
    EXPECT_EQ(hit(100, 100), nullptr);
    right->gameObject->SetActive(true);

    // A panel on a later canvas covers the button; a text-only widget would not.
    engine::SceneObject* top = AddCanvas(1);
    engine::SceneObject* panel = world.CreateObject("panel", top);
    world.AddComponent<engine::RectTransform>(panel)->size = {640, 360};
    world.AddComponent<engine::Text>(panel)->text = "caption";
    EXPECT_EQ(hit(100, 100), right);
    world.AddComponent<engine::Image>(panel)->color = engine::Color{0, 0, 0, 0.5f};
    EXPECT_EQ(hit(100, 100), nullptr);
}

TEST_F(PointerTest, ASceneLoadWhileHeldLeavesNoDanglingButton) {
    Log log;
    engine::World& world = engine::Engine::Get().world;
    world.RegisterScene("again", [&log](engine::World&) { AddButton(AddCanvas(), "jump", 100, 100, log); });
    world.LoadScene("again");
    engine::sdl::PointerInput pointer;
    pointer.Down(world, space, -1, Px(100), Py(100));
    world.LoadScene("again"); // frees the pressed button and makes a new one in its place
    pointer.Move(world, space, -1, Px(300), Py(300));
    pointer.Up(world, space, -1, Px(300), Py(300));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"jump press"}));
}

TEST_F(PointerTest, NamedButtonsArePressedOnlyWhenShownAndReleasedEvenWhenHidden) {
    Log log;
    engine::World& world = engine::Engine::Get().world;
    engine::Button* pause = AddButton(AddCanvas(), "buttonPause", 600, 340, log);
    EXPECT_TRUE(engine::sdl::PressNamedButton(world, "buttonPause"));
    pause->gameObject->SetActive(false);
    engine::sdl::ReleaseNamedButton(world, "buttonPause");
    EXPECT_FALSE(engine::sdl::PressNamedButton(world, "buttonPause"));
    EXPECT_FALSE(engine::sdl::PressNamedButton(world, "noSuchButton"));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"buttonPause press", "buttonPause release", "buttonPause click"}));
}

} // namespace
