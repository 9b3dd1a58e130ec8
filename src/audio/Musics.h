#pragma once
// The two music tracks: bgm1 for the day stages (1 to 13) and bgm2 for the night (14 to 21).

#include "engine/AudioClip.h"
#include "engine/Component.h"

class Musics : public engine::Component {
public:
    engine::ClipId bgm1 = engine::NO_CLIP;
    engine::ClipId bgm2 = engine::NO_CLIP;
};
