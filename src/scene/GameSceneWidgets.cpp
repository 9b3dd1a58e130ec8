/*
 * Creates the play scene's pause buttons, hint panels, retry-wait panel and captions, and hands
 * them to the GameManager through its public fields. BuildPlayFlowWidgets runs the builders in
 * turn, then wires the widgets that the scene builder made itself. Button actions capture the
 * GameManager's address, so it must live as long as the buttons do. Many labels are built empty or
 * in English and get their final words from GameManager::ChangeLanguage, which reaches them
 * through the same fields.
 */
#include "scene/GameSceneWidgets.h"

#include "content/HintPictures.h"
#include "content/UiPanels.h"
#include "engine/Engine.h"
#include "scene/AllStageClearManager.h"
#include "scene/GameManager.h"
#include "scene/HintWaitManager.h"
#include "scene/RetryWaitManager.h"
#include "title/SaveKeys.h"
#include "title/UiFactory.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using content::PanelStyle;
using UiFactory::BOTTOM_LEFT;
using UiFactory::BOTTOM_RIGHT;
using UiFactory::CENTER;
using UiFactory::Place;
using UiFactory::TOP_RIGHT;

const engine::Color WHITE{1, 1, 1, 1};
const engine::Color SHADE_COLOR{1, 1, 1, 0.8f};
const engine::Color CAPTION_COLOR = engine::Color::FromBytes(255, 255, 255);
const engine::Color TEXT_COLOR = engine::Color::FromBytes(52, 40, 44);

// The casts cut off fractions, so sizes should be whole numbers; the caption code rounds its
// heights for this reason.
engine::PictureId Sized(PanelStyle style, engine::Vec2 size) {
    return content::PanelPicture(style, static_cast<int>(size.x), static_cast<int>(size.y));
}

// Finds the label by the name of its button plus "Text", as in "ButtonHintYesText". The result is
// null if no such child exists or it has no Text.
engine::Text* LabelOf(engine::Button* button) {
    engine::SceneObject* child = button->gameObject->FindChild(button->gameObject->name + "Text");
    return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

// A null root gives a null result, so a canvas that was not made reads the same as a missing
// child.
engine::SceneObject* FindUnder(engine::SceneObject* root, const std::string& name) {
    return root != nullptr ? root->FindChild(name) : nullptr;
}

// A full-screen canvas that dims the stage, with a centred panel.
engine::SceneObject* PanelCanvas(const std::string& name, int order, engine::Vec2 size,
                                 engine::SceneObject** panel) {
    // The canvas is returned to be shown or hidden as a whole, while the panel comes back through
    // the pointer for the caller to fill. The name prefix keeps the shade and panel names distinct
    // from those of other canvases.
    engine::SceneObject* canvas = UiFactory::Canvas(name, order, false);
    UiFactory::Panel(canvas, name + "Shade", Place{CENTER, {0, 0}, {640, 360}}, SHADE_COLOR,
                     UiFactory::FirstPicture("ui.shade"));
    *panel = UiFactory::Panel(canvas, name + "Panel", Place{CENTER, {0, 0}, size}, WHITE,
                              Sized(PanelStyle::LIGHT, size))
                 ->gameObject;
    return canvas;
}

// A button painted at its own size with a dark label; the label sits a little high, on the
// face above the button's lip.
engine::Button* TextButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size, const std::string& text, std::function<void()> onClick,
                           PanelStyle style = PanelStyle::BUTTON, float fontSize = 12) {
    // The same size goes to the placement and to Sized, so the picture is painted at the size it
    // is drawn and is not stretched.
    engine::Button* button = UiFactory::Button(parent, name, Place{CENTER, position, size}, WHITE,
                                               std::move(onClick), text, fontSize, Sized(style, size));
    if (engine::Text* label = LabelOf(button)) {
        label->color = style == PanelStyle::BUTTON_GREEN ? WHITE : TEXT_COLOR;
        if (auto* rect = label->gameObject->GetComponent<engine::RectTransform>()) {
            // Clear of the chevrons of a green button and of the mark of a hint button.
            const bool marked = style == PanelStyle::BUTTON_GOLD || style == PanelStyle::BUTTON_HINT;
            // Green labels move 8 units left, gold and hint labels 9 right, the rest stay centred.
            // A marked label also loses 24 units of width: an 86 wide hint button leaves 62 for
            // its text.
            rect->localPosition = {style == PanelStyle::BUTTON_GREEN ? -8.0f : marked ? 9.0f : 0.0f, 2};
            if (marked) {
                rect->size = {size.x - 24, size.y};
            }
        }
    }
    return button;
}

// Returns the scene object, not the button, because the GameManager keeps icon buttons as objects
// to move, show or hide.
engine::SceneObject* IconButton(engine::SceneObject* parent, const std::string& name, engine::Vec2 position,
                                const char* picture, std::function<void()> onClick) {
    return UiFactory::Button(parent, name, Place{CENTER, position, {40, 40}}, WHITE, std::move(onClick), "",
                             14, UiFactory::FirstPicture(picture))
        ->gameObject;
}

void LoadHintPictures(GameManager& gm) {
    // The order is the stage number: stage 1 fills entry 0, stage 20 entry 19. The list must hold
    // at least HINT_STAGE_NUM entries, or the loop below would run past its end.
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

// A caption's plate shows only while its caption has words (the final stage sets none).
class CaptionPlate : public engine::Behaviour {
public:
    // Both pointers are set by BuildCaptions after the component is added; Follow does nothing
    // until they are.
    engine::Image* plate = nullptr;
    engine::Text* caption = nullptr;

    // Switches the plate's image off, not its scene object. This component sits on that object and
    // has to keep updating to notice when the caption gets words again.
    void Follow() {
        if (plate != nullptr && caption != nullptr) {
            plate->enabled = caption->enabled && !caption->text.empty();
        }
    }
    void Start() override { Follow(); }
    void Update() override { Follow(); }
};

// Asks the engine's picture list by name, so stage 3 looks for "hint.stage03.1" and so on up to
// HINT_MAX. One picture found is enough.
bool StageHasHints(int stageNo) {
    const auto& pictures = engine::Engine::Get().pictures;
    for (int k = 1; k <= GameManager::HINT_MAX; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "hint.stage%02d.%d", stageNo, k);
        if (pictures.Find(name) != engine::NO_PICTURE) {
            return true;
        }
    }
    return false;
}

// The same test as in ChangeLanguage, needed here because the no-hint text is not in that
// function's table and has to be chosen while the panel is built.
bool Japanese() {
    auto* store = engine::Engine::Get().store;
    return store != nullptr &&
           store->GetInt(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_DEFAULT) == SaveKeys::LANGUAGE_JAPANESE;
}

// Needs the scene builder's PanelPause under canvasPause. Without it the function returns early
// and sets none of the pause fields. ButtonClose is looked up, not made.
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
    // Each on and off pair is built at one place, and both exist at first; CheckMusicMute and
    // CheckSoundMute hide the one that does not apply.
    gm.buttonButtonMusic = IconButton(panel, "ButtonButtonMusic", {-100, -70}, "ui.button.musicOn",
                                      [g] { g->PushButtonMusic(); });
    gm.buttonButtonMusicMute = IconButton(panel, "ButtonButtonMusicMute", {-100, -70}, "ui.button.musicOff",
                                          [g] { g->PushButtonMusicMute(); });
    gm.buttonButtonSound = IconButton(panel, "ButtonButtonSound", {-40, -70}, "ui.button.soundOn",
                                      [g] { g->PushButtonSound(); });
    gm.buttonButtonSoundMute = IconButton(panel, "ButtonButtonSoundMute", {-40, -70}, "ui.button.soundOff",
                                          [g] { g->PushButtonSoundMute(); });
    // Where the hint buttons would be, a word for stages that have none.
    const char* noHint = "";
    // Stages above HINT_STAGE_NUM are not looked up at all and keep an empty label.
    if (GameManager::stageNo <= GameManager::HINT_STAGE_NUM && !StageHasHints(GameManager::stageNo)) {
        noHint = Japanese() ? "このステージにヒントはありません" : "No hints for this stage";
    }
    gm.textNoHint =
        UiFactory::Label(panel, "TextNoHint", Place{CENTER, {0, 12}, {260, 20}}, noHint, 12, TEXT_COLOR);
    // Addresses of the GameManager's separate label fields, in hint order, so the loop below can
    // fill them by index.
    engine::Text** movieTexts[] = {&gm.textHint1movie, &gm.textHint2movie, &gm.textHint3movie};
    engine::Text** showTexts[] = {&gm.textHint1, &gm.textHint2, &gm.textHint3};
    for (int k = 1; k <= GameManager::HINT_MAX; ++k) {
        // Columns at -92, 0 and 92 for k = 1, 2 and 3; with buttons 86 wide this leaves gaps of 6
        // units.
        const float x = static_cast<float>(k - 2) * 92;
        const std::string n = std::to_string(k);
        // Locked hints carry a film mark (a video unlocks them), unlocked ones a light bulb.
        engine::Button* movie = TextButton(
            panel, "ButtonHintsMovie" + n, {x, 10}, {86, 48}, "Show Hint Image " + n,
            [g, k] { g->PushButtonHintMovie(k); }, PanelStyle::BUTTON_GOLD, 10);
        // Stands at the same place as the film button, so only one of the two should be shown for
        // a hint. The action copies k, so each button keeps its own number after the loop has
        // moved on.
        engine::Button* show = TextButton(
            panel, "ButtonHints" + n, {x, 10}, {86, 48}, "Show Hint Image " + n,
            [g, k] { g->PushButtonHintImage(k); }, PanelStyle::BUTTON_HINT, 10);
        // The actions pass the hint number from 1, while these arrays count from 0.
        gm.buttonHintsMovie[static_cast<std::size_t>(k - 1)] = movie;
        gm.buttonHints[static_cast<std::size_t>(k - 1)] = show;
        *movieTexts[k - 1] = LabelOf(movie);
        *showTexts[k - 1] = LabelOf(show);
    }
}

// Wrapped lines start at the left of their label, so the message labels are only as wide as
// their longest line (in either language) to stand in the middle of their panels.
void BuildHintPanels(GameManager& gm) {
    GameManager* g = &gm;
    // Reused for every panel below: each PanelCanvas call overwrites it, so a panel's widgets must
    // be added before the next canvas is made.
    engine::SceneObject* panel = nullptr;

    // The canvas orders rise from 12 to 15 through confirm, wait, error and picture.
    gm.canvasHintConfirm = PanelCanvas("CanvasHintConfirm", 12, {300, 160}, &panel);
    gm.textHintConfirm =
        UiFactory::Label(panel, "TextHintConfirm", Place{CENTER, {0, 26}, {200, 70}}, "", 13, TEXT_COLOR);
    // Only the label is kept, for ChangeLanguage to translate. The two buttons are centred at -62
    // and 62 and are 104 wide, so they leave 20 units between them.
    gm.textHintConfirmYes = LabelOf(TextButton(
        panel, "ButtonHintYes", {-62, -48}, {104, 36}, "Yes", [g] { g->PushButtonHintYes(); },
        PanelStyle::BUTTON_GREEN, 13));
    gm.textHintConfirmNo = LabelOf(TextButton(
        panel, "ButtonHintNo", {62, -48}, {104, 36}, "No", [g] { g->PushButtonHintNo(); },
        PanelStyle::BUTTON_GREY, 13));

    gm.canvasHintWait = PanelCanvas("CanvasHintWait", 13, {240, 120}, &panel);
    gm.textHintWait =
        UiFactory::Label(panel, "TextHintWait", Place{CENTER, {0, 4}, {200, 30}}, "", 14, TEXT_COLOR);
    auto* waitButton = UiFactory::Button(
        panel, "ButtonHintWait", Place{CENTER, {104, 44}, {40, 40}}, WHITE, [g] { g->PushHintWait(); }, "",
        14, UiFactory::FirstPicture("ui.button.close"));
    // Starts locked; HintWaitManager unlocks it after counting UNLOCK_FRAMES updates with the ad
    // loaded.
    waitButton->interactable = false;
    auto* waitManager = engine::Engine::Get().world.AddComponent<HintWaitManager>(gm.canvasHintWait);
    // Without this pointer the manager would count but have nothing to unlock.
    waitManager->button = waitButton;

    gm.canvasHintError = PanelCanvas("CanvasHintError", 14, {340, 170}, &panel);
    gm.textHintError =
        UiFactory::Label(panel, "TextHintError", Place{CENTER, {0, 24}, {230, 90}}, "", 12, TEXT_COLOR);
    // The label is not kept because "OK" reads the same in both languages.
    TextButton(
        panel, "ButtonHintErrorOK", {0, -56}, {104, 36}, "OK", [g] { g->PushButtonHintErrorOK(); },
        PanelStyle::BUTTON_GREEN, 13);

    gm.canvasHintImage = PanelCanvas("CanvasHintImage", 15, {420, 300}, &panel);
    if (auto* image = panel->GetComponent<engine::Image>()) {
        // PanelCanvas paints a LIGHT panel; this swaps in the headed style at the same 420 by 300,
        // so the size here must change together with the one above.
        image->picture = Sized(PanelStyle::HEADED, {420, 300});
    }
    gm.textImageHint =
        UiFactory::Label(panel, "TextImageHint", Place{CENTER, {0, 124}, {300, 24}}, "", 16, CAPTION_COLOR);
    // A dark frame around the picture, so that a light hint picture still has an edge.
    UiFactory::Panel(panel, "ImageHintFrame", Place{CENTER, {0, -20}, {388, 220}},
                     engine::Color::FromBytes(38, 26, 40))
        ->raycastTarget = false;
    // Centred on the frame and 4 units smaller each way, so 2 units of dark edge show on every
    // side. Neither takes touches, and the picture is left unset here.
    gm.imageHint = UiFactory::Panel(panel, "ImageHint", Place{CENTER, {0, -20}, {384, 216}}, WHITE);
    gm.imageHint->raycastTarget = false;
    IconButton(panel, "ButtonHintImageClose", {196, 136}, "ui.button.close", [g] { g->CloseHintImage(); });
}

// Same pattern as the hint wait panel: a locked button handed to the canvas's own manager. The
// "..." label needs no translation, so no field keeps it.
void BuildRetryWait(GameManager& gm) {
    GameManager* g = &gm;
    engine::SceneObject* panel = nullptr;
    // Above the ad panel's place in the drawing order of our own canvases; the ad service's
    // own panel is drawn above everything by the back end.
    gm.canvasRetryWait = PanelCanvas("CanvasRetryWait", 20, {240, 120}, &panel);
    UiFactory::Label(panel, "TextRetryWait", Place{CENTER, {0, 22}, {220, 30}}, "...", 18, TEXT_COLOR);
    auto* button = UiFactory::Button(
        panel, "ButtonRetryWait", Place{CENTER, {0, -24}, {40, 40}}, WHITE, [g] { g->PushRetryWait(); }, "",
        14, UiFactory::FirstPicture("ui.button.retry"));
    button->interactable = false;
    auto* manager = engine::Engine::Get().world.AddComponent<RetryWaitManager>(gm.canvasRetryWait);
    manager->button = button;
}

void BuildCaptions(GameManager& gm) {
    // The search includes inactive objects, so the canvas is found even while hidden. If there is
    // none, the caption fields are left as they were.
    engine::SceneObject* canvas = engine::Engine::Get().world.FindIncludingInactive("Canvas");
    if (canvas == nullptr) {
        return;
    }
    // Under the move, punch and jump buttons, above the make-box button, under the pause button;
    // each on a dim plate so it reads over clouds and sea alike. The make-box and menu notes keep
    // to the narrow columns beside the stage.
    auto caption = [canvas](const char* name, engine::Vec2 anchor, engine::Vec2 pos, float width, float size,
                            int lines) {
        // Allows 3 units of spacing per line and 2 for the edge. Size 9 on one line gives 14, size
        // 7 on three lines gives 32, and size 6.5 on three lines gives 30.5, rounded to 31 so that
        // Sized does not cut it to 30.
        const float height = std::round((size + 3) * static_cast<float>(lines) + 2);
        const engine::Vec2 plate{width, height};
        engine::Image* image =
            UiFactory::Panel(canvas, std::string(name) + "Plate", Place{anchor, pos, plate}, WHITE,
                             Sized(PanelStyle::PLATE, plate));
        // The plates are decoration near the touch buttons, so they must not take touches
        // themselves.
        image->raycastTarget = false;
        engine::Text* label =
            UiFactory::Label(canvas, name, Place{anchor, pos, plate}, "", size, CAPTION_COLOR);
        auto* follow = engine::Engine::Get().world.AddComponent<CaptionPlate>(image->gameObject);
        follow->plate = image;
        follow->caption = label;
        // Run at once while the label is still empty, so the plate starts hidden and appears only
        // when ChangeLanguage supplies words.
        follow->Follow();
        return label;
    };
    gm.textMove = caption("TextMove", BOTTOM_LEFT, {72, 7}, 64, 9, 1);
    gm.textJump = caption("TextJump", BOTTOM_RIGHT, {-40, 7}, 56, 9, 1);
    gm.textPunch = caption("TextPunch", BOTTOM_RIGHT, {-104, 7}, 56, 9, 1);
    gm.textMakeBox1 = caption("TextMakeBox1", BOTTOM_RIGHT, {-64, 183}, 64, 9, 1);
    gm.textMakeBox2 = caption("TextMakeBox2", BOTTOM_RIGHT, {-64, 158}, 64, 6.5f, 3);
    gm.TextMenu1 = caption("TextMenu1", TOP_RIGHT, {-30, -57}, 58, 9, 1);
    gm.TextMenu2 = caption("TextMenu2", TOP_RIGHT, {-30, -85}, 58, 7, 3);
}

} // namespace

// Expects the scene builder's canvases to be set in the GameManager already. It should run before
// InitDate, whose language, mute and final-stage steps work on the widgets stored here.
void BuildPlayFlowWidgets(GameManager& gm) {
    GameManager* g = &gm;
    LoadHintPictures(gm);
    BuildPausePanel(gm);
    BuildHintPanels(gm);
    BuildRetryWait(gm);
    BuildCaptions(gm);
    // The button already exists in the clear panel; only its action is set here. If the panel, the
    // button object or its component is missing, this step is skipped.
    if (engine::SceneObject* next = FindUnder(gm.canvasClear, "ButtonNext")) {
        if (auto* button = next->GetComponent<engine::Button>()) {
            button->onClick = [g] { g->PushButtonNext(); };
        }
    }
    if (gm.canvasAllClear != nullptr) {
        engine::Engine::Get().world.AddComponent<AllStageClearManager>(gm.canvasAllClear);
    }
}
