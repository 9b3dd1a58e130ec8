// The play scene's controls at the window shapes players use: every control lies inside the
// window, no two touch areas overlap, and no caption sits on a control, after the scene start has
// adapted the layout to the screen's shape.

#include "engine/Engine.h"
#include "engine/UiLayout.h"
#include "engine/sdl/CanvasSpace.h"
#include "scene/GameManager.h"
#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps a control's touch area, which can be larger than what is drawn, together with its name for
// the failure messages.
struct Placed {
    std::string name;
    engine::Rect rect; // canvas units
};

// An image can widen the area that reacts to touch, so its padding is added; an object without an
// image keeps its plain canvas rectangle.
engine::Rect TouchRect(const engine::SceneObject& obj) {
    const auto* image = obj.GetComponent<engine::Image>();
    const engine::Rect r = engine::CanvasRect(obj);
    return image != nullptr ? r.Padded(image->touchPadding) : r;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 10 and one starting at 10 fail the test 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(PlayLayout, ControlsStayInsideTheWindowAndApartAtEveryShape) {
    const char* const CONTROLS[] = {"ButtonLeft",  "ButtonRight",   "ButtonJump",
                                    "ButtonPunch", "ButtonMakeBox", "ButtonPause"};
    const char* const CAPTIONS[] = {"TextMove",     "TextJump",  "TextPunch", "TextMakeBox1",
                                    "TextMakeBox2", "TextMenu1", "TextMenu2"};
    struct Shape {
        int w, h;
    };
    // Width to height runs from 1.2 (1200x1000) to about 2.37 (2560x1080). 1280x720 and 1920x1080
    // share a shape, as do 1024x768 and 800x600, so size is varied as well.
    for (const Shape s : {Shape{1280, 720}, Shape{1024, 768}, Shape{2560, 1080}, Shape{1200, 1000},
                          Shape{1920, 1080}, Shape{800, 600}}) {
        for (int stage : {1, 21}) {
            // A new fixture for each combination, so one shape's adaptation does not carry over
            // into the next.
            test::StageFixture f(stage);
            auto& screen = engine::Engine::Get().platform.screen;
            screen.resolutionWidth = s.w;
            screen.resolutionHeight = s.h;
            // Called only after the resolution is set, so that the layout is adapted to this
            // shape.
            f.gm().AspectRatioCalc();
            const std::string where =
                std::to_string(s.w) + "x" + std::to_string(s.h) + " stage " + std::to_string(stage);
            auto& world = engine::Engine::Get().world;
            const engine::sdl::CanvasSpace space = engine::sdl::CanvasSpace::ForOutput(s.w, s.h);

            std::vector<Placed> controls;
            for (const char* name : CONTROLS) {
                // Inactive objects are looked up too, so a control that is hidden in a stage must
                // still fit the layout.
                engine::SceneObject* obj = world.FindIncludingInactive(name);
                ASSERT_NE(obj, nullptr) << name;
                const engine::Rect r = TouchRect(*obj);
                EXPECT_GE(space.PixelX(r.x), 0) << name << " at " << where;
                EXPECT_LE(space.PixelX(r.x + r.width), s.w) << name << " at " << where;
                // Canvas y grows upwards and pixel y downwards. The rectangle's top edge, y +
                // height, is therefore held against pixel row 0, and its lower edge, y, against
                // the window height.
                EXPECT_GE(space.PixelY(r.y + r.height), 0) << name << " at " << where;
                EXPECT_LE(space.PixelY(r.y), s.h) << name << " at " << where;
                controls.push_back({name, r});
            }
            for (std::size_t i = 0; i < controls.size(); ++i) {
                // Starting at i + 1 compares each pair once and no control with itself: 15 pairs
                // for six controls.
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect))
                        << controls[i].name << " and " << controls[j].name << " at " << where;
                }
            }
            // The greyed twin stands exactly where the make-box button does.
            const engine::Rect box = engine::CanvasRect(*world.FindIncludingInactive("ButtonMakeBox"));
            const engine::Rect twin =
                engine::CanvasRect(*world.FindIncludingInactive("ButtonMakeBoxDesable"));
            // The comparison is exact, with no tolerance, so both objects must be placed by the
            // same numbers.
            EXPECT_EQ(box.x, twin.x) << where;
            EXPECT_EQ(box.y, twin.y) << where;
            for (const char* name : CAPTIONS) {
                engine::SceneObject* obj = world.FindIncludingInactive(name);
                ASSERT_NE(obj, nullptr) << name;
                for (const Placed& c : controls) {
                    // The caption's plain rectangle is held against the control's padded one, so
                    // text may not even reach into the touch margin.
                    EXPECT_FALSE(Overlap(engine::CanvasRect(*obj), c.rect))
                        << name << " on " << c.name << " at " << where;
                }
            }
        }
    }
}

} // namespace
