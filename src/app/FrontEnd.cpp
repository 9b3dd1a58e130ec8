/*
 * Brings a reset engine to the point where a scene can be loaded, and words the panel shown during
 * an ad. SetUp connects the services, fills the picture and clip registries, then registers the
 * scenes and creates the controllers that depend on those clips. AdPanel reads the ad service's
 * overlay and the stored language each time it is asked.
 */
#include "app/FrontEnd.h"

#include "app/HintsFolder.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "content/HintPictures.h"
#include "content/Musics.h"
#include "content/Pictures.h"
#include "content/Sounds.h"
#include "engine/Engine.h"
#include "scene/GameMainScene.h"

#include <cstdio>
#include <string>

namespace FrontEnd {

void SetUp(engine::KeyValueStore& store, engine::AdService* ads, const SceneOptions& options, Audio audio) {
    engine::Engine& e = engine::Engine::Get();
    e.store = &store;
    e.ads = ads;
    SoundManager::ResetForTests();
    MusicManager::ResetForTests();
    content::LoadPictures();
    // A bad hint picture is reported on stderr and start-up goes on.
    for (const std::string& problem : content::LoadHintPictures(HintsFolder()).problems) {
        std::fprintf(stderr, "cratebound: hint pictures: %s\n", problem.c_str());
    }
    if (audio == Audio::HEARD) {
        content::LoadSounds();
        content::LoadMusics();
    } else {
        content::LoadSilentSounds();
        content::LoadSilentMusics();
    }
    RegisterGameMainScene(e.world);
    // The persistent controllers made here take their clips from the registry just filled.
    GameSetup::SetUpGame(options);
}

bool AdPanel(const engine::AdService* ads, engine::sdl::AdPanelView& view) {
    // No service and no overlay are treated alike: the answer is false and view is left untouched.
    const engine::AdOverlay* overlay = ads != nullptr ? ads->Overlay() : nullptr;
    if (overlay == nullptr) {
        return false;
    }
    // Only a stored 2 selects Japanese; a missing store or any other value gives English.
    const bool japanese =
        engine::Engine::Get().store != nullptr && engine::Engine::Get().store->GetInt("LANGUAGE", 0) == 2;
    if (overlay->kind == engine::AdKind::REWARDED) {
        view.title = japanese ? "動画広告（報酬付き）" : "Rewarded video";
    } else {
        view.title = japanese ? "動画広告" : "Video ad";
    }
    view.detail = std::to_string(overlay->secondsLeft) + (japanese ? " 秒" : " s");
    view.footer =
        japanese ? "Cratebound の広告枠（デスクトップ版の見本）" : "Cratebound ad slot (desktop sample)";
    view.progress = overlay->progress;
    return true;
}

} // namespace FrontEnd
