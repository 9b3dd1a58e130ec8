#pragma once
// Small helpers of the play scene's handlers for widgets that a scene may lack.

#include "engine/SceneObject.h"
#include "engine/Ui.h"

inline void SetShown(engine::SceneObject* obj, bool shown) {
    if (obj != nullptr) {
        obj->SetActive(shown);
    }
}

inline void SetShown(engine::Button* button, bool shown) {
    if (button != nullptr) {
        SetShown(button->gameObject, shown);
    }
}

inline void SetText(engine::Text* label, const char* text) {
    if (label != nullptr) {
        label->text = text;
    }
}
