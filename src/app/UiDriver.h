#pragma once
// Carries out the actions of an action file on the world as a user's finger and keyboard would
// in the window: widgets through Button::Press/Release/Tap (so their handlers run as world
// handlers), keys through engine::Input, Escape closing the open panel or pressing pause, and
// nothing reaching the widgets while the ad service's own panel covers the window.

#include "app/UiActions.h"
#include "engine/AdService.h"

#include <string>

class UiDriver {
public:
    explicit UiDriver(engine::AdService* ads) : ads(ads) {}

    // Throws UsageError "FILE:LINE: ..." naming the widget when it cannot be used that way.
    void Apply(const UiAction& action);

private:
    void Key(const UiAction& action);

    engine::AdService* ads;
    std::string escapeTarget; // the button Escape pressed, let go with the key
};
