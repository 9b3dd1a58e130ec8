/*
 * Holds the clip id of each effect, starting at NO_CLIP until it is filled; PersistentControllers
 * fills one copy through content::FillSounds and adds it to the object where SoundManager::Awake
 * looks it up.
 */
#pragma once
// The effect clips, one per moment that makes a sound.

#include "engine/AudioClip.h"
#include "engine/Component.h"

class Sounds : public engine::Component {
public:
    engine::ClipId punchSE = engine::NO_CLIP;
    engine::ClipId makeBoxSE = engine::NO_CLIP;
    engine::ClipId notMakeBoxSE = engine::NO_CLIP;
    engine::ClipId missSE = engine::NO_CLIP;
    engine::ClipId clearSE = engine::NO_CLIP;
    engine::ClipId landingBoxSE = engine::NO_CLIP;
    engine::ClipId jumpRampJumpSE = engine::NO_CLIP;
    engine::ClipId breakBoxSE = engine::NO_CLIP;
    engine::ClipId breakCannonSE = engine::NO_CLIP;
    engine::ClipId leverSE = engine::NO_CLIP;
    engine::ClipId buttonSE = engine::NO_CLIP;
    engine::ClipId soundTest = engine::NO_CLIP;
};
