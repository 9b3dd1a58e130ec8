#pragma once
// Widget state changes shared by the title's handlers.

#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace TitleWidgets {

// Locked buttons are dimmed as well, so a player sees which stages and meters answer.
inline void SetClickable(engine::Button* button, bool clickable) {
    if (button == nullptr) {
        return;
    }
    button->interactable = clickable;
    if (auto* image = button->gameObject->GetComponent<engine::Image>()) {
        const float shade = clickable ? 1.0f : 0.45f;
        image->color = engine::Color{shade, shade, shade, image->color.a};
    }
}

} // namespace TitleWidgets
