#pragma once
// Action files of the headless tools: what a user does with the widgets and the keyboard, one
// action a line, each at the frame it happens.
//
//   FRAME tap NAME         press and release the widget NAME (it must be shown and clickable)
//   FRAME press NAME       press it and keep it pressed
//   FRAME release NAME     let go of it (a click when it was pressed; nothing when a reload
//                          came between, as a finger lifted from a button that is gone)
//   FRAME key KEY down|up  KEY is one of left right space z x r escape
//
// FRAME counts from 1: the actions of frame F run after the state of frame F-1 and before the
// update that makes frame F, in the order of the file, so frame F's state is the first to show
// them. Frames never go backwards. '#' starts a comment.

#include "engine/Input.h"

#include <string>
#include <vector>

struct UiAction {
    enum class Kind { TAP, PRESS, RELEASE, KEY };
    long long frame = 1;
    Kind kind = Kind::TAP;
    std::string name; // the widget, or the key as written
    engine::Key key = engine::Key::Left;
    bool down = true;
    std::string where; // "FILE:LINE", for messages
};

// Throws UsageError "FILE:LINE: what is wrong".
std::vector<UiAction> ReadActionsFile(const std::string& path);
