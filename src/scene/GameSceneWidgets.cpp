#include "scene/GameSceneWidgets.h"

#include "content/HintPictures.h"
#include "engine/Engine.h"
#include "scene/AllStageClearManager.h"
#include "scene/GameManager.h"
#include "scene/HintWaitManager.h"
#include "scene/RetryWaitManager.h"
#include "title/UiFactory.h"

#include <cstdio>
#include <string>

namespace {

using UiFactory::BOTTOM_LEFT;
using UiFactory::BOTTOM_RIGHT;
using UiFactory::CENTER;
using UiFactory::Place;
using UiFactory::TOP_RIGHT;

const engine::Color PANEL_COLOR = engine::Color::FromBytes(250, 246, 236, 240);
const engine::Color BUTTON_COLOR = engine::Color::FromBytes(255, 214, 120);
const engine::Color SHADE_COLOR = engine::Color::FromBytes(0, 0, 0, 150);
const engine::Color CAPTION_COLOR = engine::Color::FromBytes(255, 255, 255);

engine::Text* LabelOf(engine::Button* button) {
    engine::SceneObject* child = button->gameObject->FindChild(button->gameObject->name + "Text");
    return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

engine::SceneObject* FindUnder(engine::SceneObject* root, const std::string& name) {
    return root != nullptr ? root->FindChild(name) : nullptr;
}

// A full-screen canvas that dims the stage, with a centred panel.
engine::SceneObject* PanelCanvas(const std::string& name, int order, engine::Vec2 size,
                                 engine::SceneObject** panel) {
    engine::SceneObject* canvas = UiFactory::Canvas(name, order, false);
    UiFactory::Panel(canvas, name + "Shade", Place{CENTER, {0, 0}, {640, 360}}, SHADE_COLOR,
                     UiFactory::FirstPicture("ui.shade"));
    *panel = UiFactory::Panel(canvas, name + "Panel", Place{CENTER, {0, 0}, size}, PANEL_COLOR,
                              UiFactory::FirstPicture("ui.panel"))
                 ->gameObject;
    return canvas;
}

engine::Button* TextButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size, const std::string& text, std::function<void()> onClick) {
    return UiFactory::Button(parent, name, Place{CENTER, position, size}, BUTTON_COLOR, std::move(onClick),
                             text, 12, UiFactory::FirstPicture("ui.button.plain"));
}

engine::SceneObject* IconButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 position,
                                const char* picture, std::function<void()> onClick) {
    return UiFactory::Button(parent, name, Place{CENTER, position, {40, 40}}, {1, 1, 1, 1},
                             std::move(onClick), "", 14, UiFactory::FirstPicture(picture))
        ->gameObject;
}

void LoadHintPictures(GameManager& gm) {
    GameManager::HintPictures* arrays[] = {
        &gm.spriteHints01, &gm.spriteHints02, &gm.spriteHints03, &gm.spriteHints04, &gm.spriteHints05,
        &gm.spriteHints06, &gm.spriteHints07, &gm.spriteHints08, &gm.spriteHints09, &gm.spriteHints10,
        &gm.spriteHints11, &gm.spriteHints12, &gm.spriteHints13, &gm.spriteHints14, &gm.spriteHints15,
        &gm.spriteHints16, &gm.spriteHints17, &gm.spriteHints18, &gm.spriteHints19, &gm.spriteHints20};
    // The pictures the start-up read from the hints folder (content::LoadHintPictures).
    for (int stage = 1; stage <= GameManager::HINT_STAGE_NUM; ++stage) {
        *arrays[stage - 1] = content::HintPictures(stage);
    }
}

void BuildPausePanel(GameManager& gm) {
    engine::SceneObject* panel = FindUnder(gm.canvasPause, "PanelPause");
    if (panel == nullptr) {
        return;
    }
    gm.panelPause = panel;
    gm.buttonClose = FindUnder(panel, "ButtonClose");
    GameManager* g = &gm;
    gm.buttonRetry =
        IconButton(panel, "ButtonRetry", {100, -70}, "ui.button.retry", [g] { g->PushButtonRetry(); });
    gm.buttonMenu =
        IconButton(panel, "ButtonMenu", {40, -70}, "ui.button.menu", [g] { g->PushButtonMenu(); });
    gm.buttonButtonMusic = IconButton(panel, "ButtonButtonMusic", {-100, -70}, "ui.button.musicOn",
                                      [g] { g->PushButtonMusic(); });
    gm.buttonButtonMusicMute = IconButton(panel, "ButtonButtonMusicMute", {-100, -70}, "ui.button.musicOff",
                                          [g] { g->PushButtonMusicMute(); });
    gm.buttonButtonSound = IconButton(panel, "ButtonButtonSound", {-40, -70}, "ui.button.soundOn",
                                      [g] { g->PushButtonSound(); });
    gm.buttonButtonSoundMute = IconButton(panel, "ButtonButtonSoundMute", {-40, -70}, "ui.button.soundOff",
                                          [g] { g->PushButtonSoundMute(); });
    gm.textNoHint = UiFactory::Label(panel, "TextNoHint", Place{CENTER, {0, 48}, {260, 20}}, "", 12);
    engine::Text** movieTexts[] = {&gm.textHint1movie, &gm.textHint2movie, &gm.textHint3movie};
    engine::Text** showTexts[] = {&gm.textHint1, &gm.textHint2, &gm.textHint3};
    for (int k = 1; k <= GameManager::HINT_MAX; ++k) {
        const float x = static_cast<float>(k - 2) * 92;
        const std::string n = std::to_string(k);
        engine::Button* movie = TextButton(panel, "ButtonHintsMovie" + n, {x, 10}, {86, 44},
                                           "Show Hint Image " + n, [g, k] { g->PushButtonHintMovie(k); });
        engine::Button* show = TextButton(panel, "ButtonHints" + n, {x, 10}, {86, 44}, "Show Hint Image " + n,
                                          [g, k] { g->PushButtonHintImage(k); });
        gm.buttonHintsMovie[static_cast<std::size_t>(k - 1)] = movie;
        gm.buttonHints[static_cast<std::size_t>(k - 1)] = show;
        *movieTexts[k - 1] = LabelOf(movie);
        *showTexts[k - 1] = LabelOf(show);
    }
}

void BuildHintPanels(GameManager& gm) {
    GameManager* g = &gm;
    engine::SceneObject* panel = nullptr;

    gm.canvasHintConfirm = PanelCanvas("CanvasHintConfirm", 12, {300, 160}, &panel);
    gm.textHintConfirm =
        UiFactory::Label(panel, "TextHintConfirm", Place{CENTER, {0, 28}, {280, 70}}, "", 13);
    gm.textHintConfirmYes = LabelOf(
        TextButton(panel, "ButtonHintYes", {-60, -46}, {96, 32}, "Yes", [g] { g->PushButtonHintYes(); }));
    gm.textHintConfirmNo =
        LabelOf(TextButton(panel, "ButtonHintNo", {60, -46}, {96, 32}, "No", [g] { g->PushButtonHintNo(); }));

    gm.canvasHintWait = PanelCanvas("CanvasHintWait", 13, {240, 120}, &panel);
    gm.textHintWait = UiFactory::Label(panel, "TextHintWait", Place{CENTER, {0, 16}, {220, 30}}, "", 14);
    auto* waitButton = UiFactory::Button(
        panel, "ButtonHintWait", Place{CENTER, {96, 36}, {32, 32}}, {1, 1, 1, 1}, [g] { g->PushHintWait(); },
        "", 14, UiFactory::FirstPicture("ui.button.close"));
    waitButton->interactable = false;
    auto* waitManager = engine::Engine::Get().world.AddComponent<HintWaitManager>(gm.canvasHintWait);
    waitManager->button = waitButton;

    gm.canvasHintError = PanelCanvas("CanvasHintError", 14, {340, 170}, &panel);
    gm.textHintError = UiFactory::Label(panel, "TextHintError", Place{CENTER, {0, 24}, {320, 90}}, "", 12);
    TextButton(panel, "ButtonHintErrorOK", {0, -56}, {96, 32}, "OK", [g] { g->PushButtonHintErrorOK(); });

    gm.canvasHintImage = PanelCanvas("CanvasHintImage", 15, {420, 300}, &panel);
    gm.textImageHint = UiFactory::Label(panel, "TextImageHint", Place{CENTER, {0, 132}, {300, 24}}, "", 14);
    gm.imageHint = UiFactory::Panel(panel, "ImageHint", Place{CENTER, {0, -10}, {384, 216}}, {1, 1, 1, 1});
    gm.imageHint->raycastTarget = false;
    IconButton(panel, "ButtonHintImageClose", {190, 130}, "ui.button.close", [g] { g->CloseHintImage(); });
}

void BuildRetryWait(GameManager& gm) {
    GameManager* g = &gm;
    engine::SceneObject* panel = nullptr;
    // Above the ad panel's place in the drawing order of our own canvases; the ad service's
    // own panel is drawn above everything by the back end.
    gm.canvasRetryWait = PanelCanvas("CanvasRetryWait", 20, {240, 120}, &panel);
    UiFactory::Label(panel, "TextRetryWait", Place{CENTER, {0, 20}, {220, 30}}, "...", 14);
    auto* button = UiFactory::Button(
        panel, "ButtonRetryWait", Place{CENTER, {0, -30}, {40, 40}}, {1, 1, 1, 1},
        [g] { g->PushRetryWait(); }, "", 14, UiFactory::FirstPicture("ui.button.retry"));
    button->interactable = false;
    auto* manager = engine::Engine::Get().world.AddComponent<RetryWaitManager>(gm.canvasRetryWait);
    manager->button = button;
}

void BuildCaptions(GameManager& gm) {
    engine::SceneObject* canvas = engine::Engine::Get().world.FindIncludingInactive("Canvas");
    if (canvas == nullptr) {
        return;
    }
    // Under the move, punch and jump buttons, above the make-box button, beside the pause button.
    auto caption = [canvas](const char* name, engine::Vec2 anchor, engine::Vec2 pos, float size, int lines) {
        const float height = (size + 3) * static_cast<float>(lines);
        return UiFactory::Label(canvas, name, Place{anchor, pos, {120, height}}, "", size, CAPTION_COLOR);
    };
    gm.textMove = caption("TextMove", BOTTOM_LEFT, {86, 6}, 10, 1);
    gm.textJump = caption("TextJump", BOTTOM_RIGHT, {-48, 6}, 10, 1);
    gm.textPunch = caption("TextPunch", BOTTOM_RIGHT, {-124, 6}, 10, 1);
    gm.textMakeBox1 = caption("TextMakeBox1", BOTTOM_RIGHT, {-86, 180}, 10, 1);
    gm.textMakeBox2 = caption("TextMakeBox2", BOTTOM_RIGHT, {-86, 161}, 8, 2);
    gm.TextMenu1 = caption("TextMenu1", TOP_RIGHT, {-80, -16}, 10, 1);
    gm.TextMenu2 = caption("TextMenu2", TOP_RIGHT, {-80, -40}, 8, 3);
}

} // namespace

void BuildPlayFlowWidgets(GameManager& gm) {
    GameManager* g = &gm;
    LoadHintPictures(gm);
    BuildPausePanel(gm);
    BuildHintPanels(gm);
    BuildRetryWait(gm);
    BuildCaptions(gm);
    if (engine::SceneObject* next = FindUnder(gm.canvasClear, "ButtonNext")) {
        if (auto* button = next->GetComponent<engine::Button>()) {
            button->onClick = [g] { g->PushButtonNext(); };
        }
    }
    if (gm.canvasAllClear != nullptr) {
        engine::Engine::Get().world.AddComponent<AllStageClearManager>(gm.canvasAllClear);
    }
}
