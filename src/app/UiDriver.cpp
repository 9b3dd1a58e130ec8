#include "app/UiDriver.h"

#include "app/UsageError.h"
#include "engine/Engine.h"
#include "engine/UiLayout.h"
#include "engine/sdl/Controllers.h"
#include "engine/sdl/WidgetPress.h"

namespace {

// The window's Escape tries this first: the pause panel's close button.
constexpr const char* CLOSE_BUTTON = "ButtonClose";

// Where a finger can land on the button: any of nine points spread over its rectangle that the
// pointer routing gives to this very button (a panel or a button above it takes the others).
bool Reachable(const engine::World& world, engine::Button& button) {
    const engine::Rect r = engine::CanvasRect(*button.gameObject);
    for (const float fx : {0.5f, 1.0f / 6, 5.0f / 6}) {
        for (const float fy : {0.5f, 1.0f / 6, 5.0f / 6}) {
            const engine::Vec2 p{r.x + r.width * fx, r.y + r.height * fy};
            if (engine::ButtonAt(world, p) == &button) {
                return true;
            }
        }
    }
    return false;
}

// The button a finger could use now, or a UsageError saying why there is none.
engine::Button& Usable(const UiAction& a, const engine::AdService* ads) {
    const engine::World& world = engine::Engine::Get().world;
    const std::string what = a.where + ": " + a.name + ": ";
    if (ads != nullptr && ads->Overlay() != nullptr) {
        throw UsageError(what + "the ad panel covers the window");
    }
    bool named = false;
    engine::Button* hidden = nullptr;
    engine::Button* disabled = nullptr;
    engine::Button* unclickable = nullptr;
    engine::Button* covered = nullptr;
    for (const auto& obj : world.Objects()) {
        if (obj->IsPendingDestroy() || obj->name != a.name) {
            continue;
        }
        named = true;
        engine::Button* b = obj->GetComponent<engine::Button>();
        if (b == nullptr) {
            continue;
        }
        if (!obj->ActiveInHierarchy()) {
            hidden = b;
        } else if (!engine::IsButtonShown(*b)) {
            disabled = b;
        } else if (!b->interactable) {
            unclickable = b;
        } else if (!Reachable(world, *b)) {
            covered = b;
        } else {
            return *b;
        }
    }
    const std::string scene = " in " + world.ActiveSceneName();
    if (covered != nullptr) {
        throw UsageError(what + "covered by another widget" + scene);
    }
    if (unclickable != nullptr) {
        throw UsageError(what + "shown but not clickable" + scene);
    }
    if (disabled != nullptr) {
        throw UsageError(what + "disabled" + scene);
    }
    if (hidden != nullptr) {
        throw UsageError(what + "not shown" + scene);
    }
    throw UsageError(what + (named ? "not a button" : "no widget of that name") + scene);
}

} // namespace

void UiDriver::Apply(const UiAction& a) {
    engine::World& world = engine::Engine::Get().world;
    switch (a.kind) {
    case UiAction::Kind::TAP:
        Usable(a, ads).Tap(); // may load a scene: the button is not used after this
        return;
    case UiAction::Kind::PRESS:
        Usable(a, ads).Press();
        return;
    case UiAction::Kind::RELEASE: {
        // A finger can always be lifted: the button it held may be hidden by now, or gone with a
        // reload, and then the release reaches nothing.
        bool named = false;
        for (const auto& obj : world.Objects()) {
            if (!obj->IsPendingDestroy() && obj->name == a.name) {
                named = true;
                break;
            }
        }
        if (!named) {
            throw UsageError(a.where + ": " + a.name + ": no widget of that name in " +
                             world.ActiveSceneName());
        }
        engine::sdl::ReleaseNamedButton(world, a.name);
        return;
    }
    case UiAction::Kind::KEY:
        Key(a);
        return;
    }
}

void UiDriver::Key(const UiAction& a) {
    engine::World& world = engine::Engine::Get().world;
    const bool escape = a.key == engine::Key::Escape;
    if (escape && ads != nullptr && ads->Overlay() != nullptr) {
        if (a.down) {
            ads->CloseOverlay();
        }
        return;
    }
    engine::Engine::Get().input.KeyEvent(a.key, a.down);
    if (!escape) {
        return;
    }
    if (a.down) {
        const char* pause = engine::sdl::Controllers::WidgetName(engine::sdl::Controllers::Action::PAUSE);
        escapeTarget = engine::sdl::PressNamedButton(world, CLOSE_BUTTON) ? CLOSE_BUTTON
                       : engine::sdl::PressNamedButton(world, pause)      ? pause
                                                                          : "";
    } else if (!escapeTarget.empty()) {
        const std::string target = escapeTarget;
        escapeTarget.clear();
        engine::sdl::ReleaseNamedButton(world, target);
    }
}
