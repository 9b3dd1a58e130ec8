/*
 * Feeds key events to an Input and checks what it answers for held, pressed and released. Events
 * gather between steps and show once BeginStep is called, so each test calls it before asking. A
 * table covers event orders on one key; two further tests cover how long the answers last and the
 * release of all keys.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Key;

struct Case {
    const char* name;
    bool heldBefore;
    // Order matters: {true, false} on a free key ends not held yet both pressed and released,
    // while {true, true} on a held key gives no new press.
    std::vector<bool> events; // key events between two steps, true = down
    bool held, pressed, released;
};

TEST(Input, EventsBetweenTwoStepsShowAsHeldPressedAndReleased) {
    const Case cases[] = {
        {"press", false, {true}, true, true, false},
        {"release", true, {false}, false, false, true},
        {"press and release inside one step", false, {true, false}, false, true, true},
        {"release and press again while held", true, {false, true}, true, true, true},
        {"key repeat of a held key", true, {true, true}, true, false, false},
        {"release of a key never pressed", false, {false}, false, false, false},
        {"no events", true, {}, true, false, false},
    };
    for (const Case& c : cases) {
        engine::Input input;
        if (c.heldBefore) {
            input.KeyEvent(Key::Z, true);
        }
        // Takes in the earlier press, so it does not count as pressed in the step under test.
        input.BeginStep();
        for (bool down : c.events) {
            input.KeyEvent(Key::Z, down);
        }
        input.BeginStep();
        EXPECT_EQ(input.GetKey(Key::Z), c.held) << c.name;
        EXPECT_EQ(input.GetKeyDown(Key::Z), c.pressed) << c.name;
        EXPECT_EQ(input.GetKeyUp(Key::Z), c.released) << c.name;
        EXPECT_FALSE(input.GetKey(Key::X)) << c.name;
    }
}

TEST(Input, PressedAndReleasedLastOneStepOnly) {
    engine::Input input;
    input.KeyEvent(Key::Space, true);
    input.KeyEvent(Key::Space, false);
    input.BeginStep();
    ASSERT_TRUE(input.GetKeyDown(Key::Space));
    input.BeginStep();
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
}

TEST(Input, ReleaseAllOnFocusLossReportsEveryHeldKeyReleased) {
    engine::Input input;
    input.KeyEvent(Key::Left, true);
    input.KeyEvent(Key::R, true);
    input.BeginStep();
    input.ReleaseAll();
    input.BeginStep();
    EXPECT_FALSE(input.GetKey(Key::Left));
    EXPECT_TRUE(input.GetKeyUp(Key::Left));
    EXPECT_TRUE(input.GetKeyUp(Key::R));
    EXPECT_FALSE(input.GetKeyUp(Key::Right));
}

} // namespace
