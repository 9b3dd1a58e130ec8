// Builds the play scene: the scene controller first (so its per-frame step runs before every
// stage object's), then the backdrop, the controls, the panels and the tutorial boards it shows
// and hides. Placement is in canvas units (640 x 360, the playfield's own frame). The stages use
// the columns from 64 to 576 and the rows above 72; the controls keep to the strip below and the
// columns beside it, the boards to the rows a stage leaves empty.

#include "scene/GameMainScene.h"

#include "backdrop/Backdrop.h"
#include "content/Pictures.h"
#include "content/UiPanels.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/GameManager.h"
#include "scene/GameSceneWidgets.h"
#include "title/SaveKeys.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using content::PanelStyle;
using engine::SceneObject;
using engine::Vec2;
using engine::World;

constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};
constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 TOP{0.5f, 1};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 FULL_SCREEN{engine::CANVAS_REFERENCE_WIDTH, engine::CANVAS_REFERENCE_HEIGHT};

constexpr float CONTROL_SIZE = 56; // the control pictures' own size: one texel per unit
constexpr float ICON_SIZE = 40;
const engine::Color WHITE{1, 1, 1, 1};
const engine::Color GOLD_TEXT = engine::Color::FromBytes(255, 214, 90);
const engine::Color SOFT_TEXT = engine::Color::FromBytes(214, 222, 246);
const engine::Color DARK_TEXT = engine::Color::FromBytes(52, 40, 44);

// Repaints a panel's picture at its rectangle's size whenever that changes (the final stage
// shrinks the pause panel), so its border never stretches.
class PanelPictureFit : public engine::Behaviour {
public:
    PanelStyle style = PanelStyle::LIGHT;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    Vec2 painted;

    void Fit() {
        if (rect == nullptr || image == nullptr || (rect->size.x == painted.x && rect->size.y == painted.y)) {
            return;
        }
        painted = rect->size;
        image->picture = content::PanelPicture(style, static_cast<int>(std::lround(painted.x)),
                                               static_cast<int>(std::lround(painted.y)));
    }
    void Start() override { Fit(); }
    void Update() override { Fit(); }
};

bool JapaneseLabels() {
    auto* store = engine::Engine::Get().store;
    return store != nullptr &&
           store->GetInt(SaveKeys::LANGUAGE, SaveKeys::LANGUAGE_DEFAULT) == SaveKeys::LANGUAGE_JAPANESE;
}

engine::RectTransform* Place(World& world, SceneObject* obj, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* rect = world.AddComponent<engine::RectTransform>(obj);
    rect->anchor = anchor;
    rect->localPosition = position;
    rect->size = size;
    return rect;
}

SceneObject* MakeCanvas(World& world, const std::string& name, int sortingOrder, bool shown) {
    SceneObject* obj = world.CreateObject(name);
    world.AddComponent<engine::Canvas>(obj)->sortingOrder = sortingOrder;
    Place(world, obj, CENTER, {0, 0}, FULL_SCREEN);
    obj->SetActive(shown);
    return obj;
}

engine::Image* MakeImage(World& world, SceneObject* parent, const std::string& name, Vec2 anchor,
                         Vec2 position, Vec2 size, engine::PictureId picture, bool catchesPointer = false) {
    SceneObject* obj = world.CreateObject(name, parent);
    Place(world, obj, anchor, position, size);
    auto* image = world.AddComponent<engine::Image>(obj);
    image->picture = picture;
    image->raycastTarget = catchesPointer;
    return image;
}

// A panel painted at its own size; it catches the pointer so nothing beneath it is tapped.
SceneObject* MakePanel(World& world, SceneObject* parent, const std::string& name, Vec2 position, Vec2 size,
                       PanelStyle style) {
    SceneObject* obj = world.CreateObject(name, parent);
    auto* fit = world.AddComponent<PanelPictureFit>(obj);
    fit->rect = Place(world, obj, CENTER, position, size);
    fit->image = world.AddComponent<engine::Image>(obj);
    fit->style = style;
    fit->Fit();
    return obj;
}

// A dim over the whole screen; it also keeps taps from the controls behind a panel.
void MakeShade(World& world, SceneObject* canvas, const std::string& name, float alpha) {
    engine::Image* shade =
        MakeImage(world, canvas, name, CENTER, {0, 0}, FULL_SCREEN, content::FirstPicture("ui.shade"), true);
    shade->color = engine::Color{1, 1, 1, alpha};
}

struct ButtonParts {
    SceneObject* obj;
    engine::Button* button;
    engine::Image* image;
};

ButtonParts MakeButton(World& world, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 size, const char* picture) {
    SceneObject* obj = world.CreateObject(name, parent);
    Place(world, obj, anchor, position, size);
    auto* image = world.AddComponent<engine::Image>(obj);
    image->picture = content::FirstPicture(picture);
    auto* button = world.AddComponent<engine::Button>(obj);
    return {obj, button, image};
}

// A hold control: press and release go straight to the scene controller's handlers.
ButtonParts MakeHoldButton(World& world, SceneObject* parent, const std::string& name, Vec2 anchor,
                           Vec2 position, const char* picture, std::function<void()> onPress,
                           std::function<void()> onRelease) {
    ButtonParts parts =
        MakeButton(world, parent, name, anchor, position, {CONTROL_SIZE, CONTROL_SIZE}, picture);
    parts.button->onPress = std::move(onPress);
    parts.button->onRelease = std::move(onRelease);
    return parts;
}

engine::Text* MakeText(World& world, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 size, float fontSize, const std::string& text, engine::Color color) {
    SceneObject* obj = world.CreateObject(name, parent);
    Place(world, obj, anchor, position, size);
    auto* label = world.AddComponent<engine::Text>(obj);
    label->fontSize = fontSize;
    label->text = text;
    label->color = color;
    return label;
}

// The controls: move buttons bottom left, punch and jump bottom right with the make-box button
// between and above them, the pause button in the top-right corner, the stage number in the
// top-left one.
void BuildControls(World& world, GameManager* gm) {
    SceneObject* canvas = MakeCanvas(world, "Canvas", 0, true);
    auto left = MakeHoldButton(
        world, canvas, "ButtonLeft", BOTTOM_LEFT, {40, 42}, "ui.button.left", [gm] { gm->PushLeftButton(); },
        [gm] { gm->ReleaseLeftButton(); });
    auto right = MakeHoldButton(
        world, canvas, "ButtonRight", BOTTOM_LEFT, {104, 42}, "ui.button.right",
        [gm] { gm->PushRightButton(); }, [gm] { gm->ReleaseRightButton(); });
    MakeHoldButton(
        world, canvas, "ButtonJump", BOTTOM_RIGHT, {-40, 42}, "ui.button.jump",
        [gm] { gm->PushJumpButton(); }, [gm] { gm->ReleaseJumpButton(); });
    MakeHoldButton(
        world, canvas, "ButtonPunch", BOTTOM_RIGHT, {-104, 42}, "ui.button.punch",
        [gm] { gm->PushPunchButton(); }, [gm] { gm->ReleasePunchButton(); });
    auto makeBox = MakeHoldButton(
        world, canvas, "ButtonMakeBox", BOTTOM_RIGHT, {-64, 112}, "ui.button.makeBox",
        [gm] { gm->PushMakeBoxButton(); }, [gm] { gm->ReleaseMakeBoxButton(); });
    // The greyed twin takes the make-box button's place once the stage's box is made.
    auto makeBoxDisabled = MakeButton(world, canvas, "ButtonMakeBoxDesable", BOTTOM_RIGHT, {-64, 112},
                                      {CONTROL_SIZE, CONTROL_SIZE}, "ui.button.makeBoxDisabled");
    makeBoxDisabled.button->interactable = false;
    makeBoxDisabled.image->color = engine::Color{1, 1, 1, 0.85f};
    makeBoxDisabled.obj->SetActive(false);
    auto pauseButton = MakeButton(world, canvas, "ButtonPause", TOP_RIGHT, {-30, -26}, {ICON_SIZE, ICON_SIZE},
                                  "ui.button.pause");
    pauseButton.image->touchPadding = {-4, -4, -4, -4};
    pauseButton.button->onClick = [gm] { gm->PushPause(); };

    char stage[16];
    if (GameManager::stageNo == GameManager::FINAL_STAGE_NO) {
        std::snprintf(stage, sizeof stage, "FINAL");
    } else {
        std::snprintf(stage, sizeof stage, "STAGE %02d", GameManager::stageNo);
    }
    MakeImage(world, canvas, "PlateHudStage", TOP_LEFT, {32, -14}, {56, 18},
              content::PanelPicture(PanelStyle::PLATE, 56, 18));
    MakeText(world, canvas, "TextHudStage", TOP_LEFT, {32, -14}, {56, 18}, 10, stage, WHITE);

    gm->buttonLeftImage = left.image;
    gm->buttonRightImage = right.image;
    gm->buttonMakeBox = makeBox.obj;
    gm->buttonMakeBoxDesable = makeBoxDisabled.obj;
    gm->buttonPause = pauseButton.obj;
}

void BuildPause(World& world, GameManager* gm) {
    SceneObject* canvasPause = MakeCanvas(world, "CanvasPause", 10, false);
    MakeShade(world, canvasPause, "PauseShade", 0.8f);
    SceneObject* panelPause =
        MakePanel(world, canvasPause, "PanelPause", {0, 0}, {300, 220}, PanelStyle::HEADED);
    auto close = MakeButton(world, panelPause, "ButtonClose", CENTER, {136, 96}, {ICON_SIZE, ICON_SIZE},
                            "ui.button.close");
    close.button->onClick = [gm] { gm->ClosePause(); };
    // On the title band; the final stage moves it to its own panel's band.
    gm->textStageNo = MakeText(world, panelPause, "TextStageNo", CENTER, {0, 84}, {200, 28}, 20, "", WHITE);
    gm->canvasPause = canvasPause;
}

void BuildClear(World& world, GameManager* gm, bool japanese) {
    SceneObject* canvasClear = MakeCanvas(world, "CanvasClear", 11, false);
    MakeShade(world, canvasClear, "ClearShade", 0.45f);
    SceneObject* panelClear =
        MakePanel(world, canvasClear, "PanelClear", {0, 6}, {300, 190}, PanelStyle::CLEAR);
    // On the ribbon at the top of the panel.
    gm->textStageClearNo =
        MakeText(world, panelClear, "TextStageClearNo", CENTER, {0, 72}, {190, 22}, 16, "", WHITE);
    auto next = MakeButton(world, panelClear, "ButtonNext", CENTER, {0, -58}, {150, 40}, "");
    next.image->picture = content::PanelPicture(PanelStyle::BUTTON_GREEN, 150, 40);
    MakeText(world, next.obj, "ButtonNextCaption", CENTER, {-12, 1}, {120, 30}, japanese ? 14 : 15,
             japanese ? "次のステージへ" : "NEXT STAGE", WHITE);
    gm->canvasClear = canvasClear;
}

struct TutorialEntry {
    const char* icons[2]; // one or two pictures
    const char* english[2];
    const char* japanese[2];
};

// A board across the top of the screen with three controls, each its buttons' pictures, what
// it does and its key.
SceneObject* BuildTutorial(World& world, const std::string& name, const TutorialEntry (&entries)[3],
                           bool japanese) {
    SceneObject* canvas = MakeCanvas(world, name, 5, false);
    constexpr Vec2 BOARD{456, 58};
    engine::Image* board = MakeImage(world, canvas, name + "Board", TOP, {0, -33}, BOARD,
                                     content::PanelPicture(PanelStyle::BANNER, 456, 58));
    SceneObject* b = board->gameObject;
    for (int i = 0; i < 3; ++i) {
        const TutorialEntry& e = entries[i];
        const float x0 = -BOARD.x / 2 + 8 + 148 * static_cast<float>(i);
        const std::string n = name + "Entry" + std::to_string(i + 1);
        const bool two = e.icons[1] != nullptr;
        for (int k = 0; k < (two ? 2 : 1); ++k) {
            const float x = two ? x0 + 16 + 30 * static_cast<float>(k) : x0 + 31;
            MakeImage(world, b, n + "Icon" + std::to_string(k + 1), CENTER, {x, 0}, {28, 28},
                      content::FirstPicture(e.icons[k]));
        }
        const char* const* text = japanese ? e.japanese : e.english;
        MakeText(world, b, n + "Action", CENTER, {x0 + 62 + 43, 10}, {86, 16}, 11, text[0], GOLD_TEXT);
        MakeText(world, b, n + "Key", CENTER, {x0 + 62 + 43, -9}, {86, 20}, 8, text[1], SOFT_TEXT);
    }
    return canvas;
}

// Stage 21: the end of the journey, shown while the boxes rain.
SceneObject* BuildAllClear(World& world, bool japanese) {
    SceneObject* canvas = MakeCanvas(world, "CanvasAllClear", 5, false);
    engine::Image* board = MakeImage(world, canvas, "AllClearBoard", TOP, {0, -46}, {440, 84},
                                     content::PanelPicture(PanelStyle::BANNER_STARS, 440, 84));
    SceneObject* b = board->gameObject;
    MakeText(world, b, "TextAllClearTitle", CENTER, {0, 22}, {400, 28}, 22,
             japanese ? "全ステージクリア！" : "ALL STAGES CLEAR!", GOLD_TEXT);
    MakeText(world, b, "TextAllClearThanks", CENTER, {0, -4}, {400, 20}, 12,
             japanese ? "Cratebound を遊んでくれてありがとう！" : "Thank you for playing Cratebound!", WHITE);
    MakeText(world, b, "TextAllClearHow", CENTER, {0, -24}, {400, 16}, 9,
             japanese ? "ドアに入るとタイトルに戻ります" : "Step into the door to return to the title",
             SOFT_TEXT);
    return canvas;
}

void BuildGameMainScene(World& world) {
    SceneObject* gmObject = world.CreateObject("GameManager");
    GameManager* gm = world.AddComponent<GameManager>(gmObject);
    content::LoadPictures();
    const bool japanese = JapaneseLabels();

    backdrop::BuildPlayBackdrop(*gm); // day and night skies and seas; InitDate shows one pair
    BuildControls(world, gm);
    BuildPause(world, gm);
    BuildClear(world, gm, japanese);

    constexpr TutorialEntry FIRST[3] = {
        {{"ui.button.left", "ui.button.right"}, {"WALK", "\u2190 \u2192 keys"}, {"移動", "\u2190\u2192キー"}},
        {{"ui.button.jump", nullptr}, {"JUMP", "Space key"}, {"ジャンプ", "スペースキー"}},
        {{"goalDoor", nullptr}, {"GOAL", "Reach the door!"}, {"ゴール", "ドアを目指そう！"}},
    };
    constexpr TutorialEntry SECOND[3] = {
        {{"ui.button.punch", nullptr}, {"PUNCH", "Z key"}, {"パンチ", "Zキー"}},
        {{"ui.button.makeBox", nullptr},
         {"MAKE BOX", "X key, once a stage"},
         {"箱生成", "Xキー（1ステージ1回）"}},
        {{"ui.button.retry", nullptr}, {"RETRY", "R key"}, {"リトライ", "Rキー"}},
    };
    gm->canvasTutorial = BuildTutorial(world, "CanvasTutorial", FIRST, japanese);
    gm->canvasTutorial2 = BuildTutorial(world, "CanvasTutorial2", SECOND, japanese);
    gm->canvasAllClear = BuildAllClear(world, japanese);

    BuildPlayFlowWidgets(*gm); // outcome, hints, ads, texts and sound toggles
}

} // namespace

void RegisterGameMainScene(World& world) {
    world.RegisterScene(GAME_MAIN_SCENE, BuildGameMainScene);
}
