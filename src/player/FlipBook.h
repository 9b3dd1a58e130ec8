#pragma once
// The short effects (dust, flash, smoke, blast, spark, ripple) are flip books: at listed values of
// their frame counter they show a picture, and at the last one they clear it and destroy
// themselves. Their frame tables are data handed to this one step.

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "player/SpritePicture.h"

#include <span>
#include <vector>

struct FlipBookStep {
    int count;   // frame counter value at which...
    int picture; // ...this entry of the picture list is shown
};

inline void StepFlipBook(engine::SceneObject* effect, engine::SpriteRenderer* sprite,
                         const std::vector<engine::PictureId>& pictures, std::span<const FlipBookStep> steps,
                         int endCount, int count) {
    if (count == endCount) {
        HidePicture(sprite);
        engine::Engine::Get().world.Destroy(effect);
        return;
    }
    for (const FlipBookStep& step : steps) {
        if (step.count == count) {
            ShowPicture(sprite, pictures, static_cast<std::size_t>(step.picture));
            return;
        }
    }
}
