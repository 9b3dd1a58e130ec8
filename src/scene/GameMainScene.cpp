// Builds the play scene: the scene controller first (so its per-frame step runs before every
// stage object's), then the controls, the panels and the backdrop groups it shows and hides.
// Placement is in canvas units (640 x 360); the front end refines the look.

#include "scene/GameMainScene.h"

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/GameManager.h"
#include "scene/GameSceneWidgets.h"

#include <functional>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;

constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 FULL_SCREEN{engine::CANVAS_REFERENCE_WIDTH, engine::CANVAS_REFERENCE_HEIGHT};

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

SceneObject* MakePanel(World& world, SceneObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject* obj = world.CreateObject(name, parent);
    Place(world, obj, CENTER, position, size);
    world.AddComponent<engine::Image>(obj);
    return obj;
}

struct ButtonParts {
    SceneObject* obj;
    engine::Button* button;
    engine::Image* image;
};

ButtonParts MakeButton(World& world, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 size) {
    SceneObject* obj = world.CreateObject(name, parent);
    Place(world, obj, anchor, position, size);
    auto* image = world.AddComponent<engine::Image>(obj);
    auto* button = world.AddComponent<engine::Button>(obj);
    return {obj, button, image};
}

// A hold control: press and release go straight to the scene controller's handlers.
ButtonParts MakeHoldButton(World& world, SceneObject* parent, const std::string& name, Vec2 anchor,
                           Vec2 position, std::function<void()> onPress, std::function<void()> onRelease) {
    ButtonParts parts = MakeButton(world, parent, name, anchor, position, {64, 64});
    parts.button->onPress = std::move(onPress);
    parts.button->onRelease = std::move(onRelease);
    return parts;
}

engine::Text* MakeText(World& world, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                       float fontSize, const std::string& text) {
    SceneObject* obj = world.CreateObject(name, parent);
    Place(world, obj, anchor, position, {200, fontSize + 8});
    auto* label = world.AddComponent<engine::Text>(obj);
    label->fontSize = fontSize;
    label->text = text;
    return label;
}

void BuildGameMainScene(World& world) {
    SceneObject* gmObject = world.CreateObject("GameManager");
    GameManager* gm = world.AddComponent<GameManager>(gmObject);

    gm->backGround1 = world.CreateObject("BackGround1");
    gm->backGround1Sea = world.CreateObject("BackGround1Sea");
    gm->backGround2 = world.CreateObject("BackGround2");
    gm->backGround2Sea = world.CreateObject("BackGround2Sea");

    SceneObject* canvas = MakeCanvas(world, "Canvas", 0, true);
    auto left = MakeHoldButton(
        world, canvas, "ButtonLeft", BOTTOM_LEFT, {48, 44}, [gm] { gm->PushLeftButton(); },
        [gm] { gm->ReleaseLeftButton(); });
    auto right = MakeHoldButton(
        world, canvas, "ButtonRight", BOTTOM_LEFT, {124, 44}, [gm] { gm->PushRightButton(); },
        [gm] { gm->ReleaseRightButton(); });
    MakeHoldButton(
        world, canvas, "ButtonJump", BOTTOM_RIGHT, {-48, 44}, [gm] { gm->PushJumpButton(); },
        [gm] { gm->ReleaseJumpButton(); });
    MakeHoldButton(
        world, canvas, "ButtonPunch", BOTTOM_RIGHT, {-124, 44}, [gm] { gm->PushPunchButton(); },
        [gm] { gm->ReleasePunchButton(); });
    auto makeBox = MakeHoldButton(
        world, canvas, "ButtonMakeBox", BOTTOM_RIGHT, {-86, 116}, [gm] { gm->PushMakeBoxButton(); },
        [gm] { gm->ReleaseMakeBoxButton(); });
    // The greyed twin takes the make-box button's place once the stage's box is made.
    auto makeBoxDisabled =
        MakeButton(world, canvas, "ButtonMakeBoxDesable", BOTTOM_RIGHT, {-86, 116}, {64, 64});
    makeBoxDisabled.button->interactable = false;
    makeBoxDisabled.image->color = engine::Color::FromBytes(128, 128, 128, 160);
    makeBoxDisabled.obj->SetActive(false);
    auto pauseButton = MakeButton(world, canvas, "ButtonPause", TOP_RIGHT, {-24, -24}, {36, 36});
    pauseButton.button->onClick = [gm] { gm->PushPause(); };

    gm->buttonLeftImage = left.image;
    gm->buttonRightImage = right.image;
    gm->buttonMakeBox = makeBox.obj;
    gm->buttonMakeBoxDesable = makeBoxDisabled.obj;
    gm->buttonPause = pauseButton.obj;

    SceneObject* canvasPause = MakeCanvas(world, "CanvasPause", 10, false);
    SceneObject* panelPause = MakePanel(world, canvasPause, "PanelPause", {0, 0}, {300, 220});
    auto close = MakeButton(world, panelPause, "ButtonClose", CENTER, {136, 96}, {32, 32});
    close.button->onClick = [gm] { gm->ClosePause(); };
    gm->textStageNo = MakeText(world, panelPause, "TextStageNo", CENTER, {0, 80}, 20, "");
    gm->canvasPause = canvasPause;

    SceneObject* canvasClear = MakeCanvas(world, "CanvasClear", 11, false);
    SceneObject* panelClear = MakePanel(world, canvasClear, "PanelClear", {0, 0}, {260, 160});
    gm->textStageClearNo = MakeText(world, panelClear, "TextStageClearNo", CENTER, {0, 40}, 20, "");
    MakeButton(world, panelClear, "ButtonNext", CENTER, {0, -40}, {120, 36});
    gm->canvasClear = canvasClear;

    gm->canvasTutorial = MakeCanvas(world, "CanvasTutorial", 5, false);
    gm->canvasTutorial2 = MakeCanvas(world, "CanvasTutorial2", 5, false);
    gm->canvasAllClear = MakeCanvas(world, "CanvasAllClear", 5, false);

    BuildPlayFlowWidgets(*gm); // outcome, hints, ads, texts and sound toggles
}

} // namespace

void RegisterGameMainScene(World& world) {
    world.RegisterScene(GAME_MAIN_SCENE, BuildGameMainScene);
}
