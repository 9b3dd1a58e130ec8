/*
 * Builds the language screen and, before it, the controllers that outlive the scenes. The two
 * buttons call LanguageSettingManager, which stores the choice and loads the title. When a choice
 * is already stored, that manager's Start loads the title without waiting for a button.
 */
#include "boot/BootScene.h"

#include "boot/LanguageSettingManager.h"
#include "boot/PersistentControllers.h"
#include "content/Pictures.h"
#include "engine/Engine.h"
#include "title/UiFactory.h"

namespace BootScene {

void Build() {
    using UiFactory::Place;
    // Loaded first, because the panel and buttons below look up their pictures by name.
    content::LoadPictures();
    // The controllers that outlive every scene exist before the title starts; copies remove themselves.
    PersistentControllers::Create();
    auto& world = engine::Engine::Get().world;
    // Made before the buttons, whose handlers hold this raw pointer; it must live as long as they
    // can be pressed.
    auto* manager = world.AddComponent<LanguageSettingManager>(world.CreateObject("LanguageSettingManager"));

    engine::SceneObject* canvas = UiFactory::Canvas("CanvasLanguageSetting", 0);
    const engine::PictureId dark = UiFactory::FirstPicture("ui.panel.dark");
    // With a picture the tint is white, which leaves its colours unchanged; without one the colour
    // itself fills the panel.
    UiFactory::Panel(
        canvas, "PanelLanguageSetting", Place{UiFactory::CENTER, {0, 0}, {640, 360}},
        dark == engine::NO_PICTURE ? engine::Color::FromBytes(40, 48, 72) : engine::Color{1, 1, 1, 1}, dark);
    UiFactory::Label(canvas, "TextLanguageSetting", Place{UiFactory::CENTER, {0, 80}, {560, 60}},
                     "Language / 言語", 24, engine::Color{1, 1, 1, 1});
    // The plain button picture when it is painted, else a light rectangle.
    const engine::PictureId plain = UiFactory::FirstPicture("ui.button.plain");
    const engine::Color buttonColor =
        plain == engine::NO_PICTURE ? engine::Color::FromBytes(250, 246, 232) : engine::Color{1, 1, 1, 1};
    UiFactory::Button(
        canvas, "ButtonEnglish", Place{UiFactory::CENTER, {-100, -20}, {160, 48}}, buttonColor,
        [manager] { manager->PushButtonEnglish(); }, "English", 20, plain);
    UiFactory::Button(
        canvas, "ButtonJapanese", Place{UiFactory::CENTER, {100, -20}, {160, 48}}, buttonColor,
        [manager] { manager->PushButtonJapanese(); }, "日本語", 20, plain);
}

void Register(engine::World& world) {
    // The callback ignores its argument because Build takes the engine's own world, so this must
    // be that same world.
    world.RegisterScene(NAME, [](engine::World&) { Build(); });
}

} // namespace BootScene
