/*
 * Builds the whole title scene in code and wires it to one TitleManager. Register ties the scene
 * name to Build, which loads the pictures, creates the controller and then runs one builder for
 * each group of widgets. The builders store pointers in the controller's fields, and each button
 * holds a small function that calls back into the controller. Canvas orders run from 0 for the
 * title through menu, settings and credits to 41 for the last dialog, so a screen opened later
 * lies over the one it came from.
 */
#include "title/TitleScene.h"

#include "content/Pictures.h"
#include "content/UiPanels.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "title/TitleManager.h"
#include "title/TitleTexts.h"
#include "title/UiFactory.h"

#include <string>

namespace TitleScene {

namespace {

using UiFactory::Place;

const engine::Color BUTTON_COLOR = engine::Color::FromBytes(250, 246, 232);
const engine::Color DIM_COLOR{0, 0, 0, 0.5f};
const engine::Color SCREEN_COLOR = engine::Color::FromBytes(40, 48, 72, 235);
const engine::Color WHITE{1, 1, 1, 1};
// Used for buttons that must take taps without being seen.
const engine::Color INVISIBLE{1, 1, 1, 0};
constexpr float BUTTON_FONT = 14;

// The button must exist. The result is the text component itself, which the controller keeps so
// that it can change the words later.
engine::Text* LabelOf(engine::Button* button) {
    return button->gameObject->GetComponentInChildren<engine::Text>();
}

// A picture from art when it exists, else the text label stands in for it.
engine::Button* IconButton(engine::SceneObject* parent, const std::string& name, const Place& place,
                           const std::string& listName, const std::string& fallbackLabel,
                           std::function<void()> onClick) {
    // The icon and the label exclude each other: with a picture the label is empty and the tint
    // white, without one the label sits on the plain button colour.
    const engine::PictureId icon = UiFactory::FirstPicture(listName);
    return UiFactory::Button(parent, name, place, icon == engine::NO_PICTURE ? BUTTON_COLOR : WHITE,
                             std::move(onClick), icon == engine::NO_PICTURE ? fallbackLabel : "", 16, icon);
}

// A labelled button on the plain button picture (or a plain light rectangle without it).
engine::Button* TextButton(engine::SceneObject* parent, const std::string& name, const Place& place,
                           std::function<void()> onClick, const std::string& label,
                           float fontSize = BUTTON_FONT, const char* listName = "ui.button.plain") {
    // Unlike IconButton, the label is passed on in both cases, because this picture is only a
    // background.
    const engine::PictureId picture = UiFactory::FirstPicture(listName);
    return UiFactory::Button(parent, name, place, picture == engine::NO_PICTURE ? BUTTON_COLOR : WHITE,
                             std::move(onClick), label, fontSize, picture);
}

// A full-screen backdrop: the dark panel picture for screens, the shade for dims.
engine::Image* Backdrop(engine::SceneObject* canvas, const std::string& name, const char* listName,
                        engine::Color fallback) {
    const engine::PictureId picture = UiFactory::FirstPicture(listName);
    return UiFactory::Panel(canvas, name, Place{UiFactory::CENTER, {0, 0}, {640, 360}},
                            picture == engine::NO_PICTURE ? fallback : WHITE, picture);
}

// The two meter pictures (lit, unlit); plain cells stand in when the pictures are missing.
std::array<engine::PictureId, 2> VolumeSprites() {
    // The pair is taken whole or not at all, so a real picture is never mixed with a plain cell of
    // another look.
    const engine::PictureId lit = UiFactory::FirstPicture("ui.volume.on");
    const engine::PictureId unlit = UiFactory::FirstPicture("ui.volume.off");
    if (lit != engine::NO_PICTURE && unlit != engine::NO_PICTURE) {
        return {lit, unlit};
    }
    auto& pictures = engine::Engine::Get().pictures;
    auto plain = [&pictures](const std::string& name, std::uint32_t argb) {
        // The lookup by name comes first because this runs each time the scene is built; a return
        // to the title then reuses the cell already added.
        const engine::PictureId found = pictures.Find(name);
        if (found != engine::NO_PICTURE) {
            return found;
        }
        engine::Picture picture;
        picture.name = name;
        picture.width = 8;
        picture.height = 8;
        // The pixel count must equal width times height, here 8 x 8 = 64.
        picture.pixels.assign(64, argb);
        return pictures.Add(std::move(picture));
    };
    return {plain("title.volumeLit", 0xFFF2C14Eu), plain("title.volumeUnlit", 0xFF5A5A66u)};
}

// Interleaves the logo lists: Japanese then English for each title version.
std::vector<engine::PictureId> LogoPictures() {
    // A combined list is used as it stands, so it must already be in the interleaved order; six
    // entries cover three versions in two languages.
    const auto& combined = content::PictureList("title.logo");
    if (combined.size() >= 6) {
        return combined;
    }
    const auto& ja = content::PictureList("title.logo.ja");
    const auto& en = content::PictureList("title.logo.en");
    std::vector<engine::PictureId> logos;
    // Pairs are added only while both languages have a picture, which keeps the index rule intact:
    // version 2 is at 2 for Japanese and 3 for English. Three Japanese and two English pictures
    // give four entries, leaving version 3 without a logo.
    for (std::size_t i = 0; i < 3 && i < ja.size() && i < en.size(); ++i) {
        logos.push_back(ja[i]);
        logos.push_back(en[i]);
    }
    return logos;
}

// The three title sprites share one layer, so sortingOrder alone decides that the logo covers the
// character and the character covers the background. The first picture is only a starting value,
// as the controller picks by version later; an empty list leaves the sprite without one.
engine::SpriteRenderer* TitleSprite(engine::SceneObject* root, const std::string& name, int sortingOrder,
                                    const std::vector<engine::PictureId>& pictures) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject(name, root);
    auto* sprite = world.AddComponent<engine::SpriteRenderer>(obj);
    sprite->sortingLayer = "BehindObject";
    sprite->sortingOrder = sortingOrder;
    if (!pictures.empty()) {
        sprite->picture = pictures.front();
    }
    return sprite;
}

void BuildTitlePictures(TitleManager* tm) {
    auto& world = engine::Engine::Get().world;
    // The title's coordinates are measured from the middle of the screen.
    engine::SceneObject* root = world.CreateObject("TitleRoot");
    // The middle lies half a width right of and half a height below the origin, hence the minus
    // sign. The sprites are children of this object, so the controller's small offsets count from
    // here.
    root->transform.position = {engine::CANVAS_REFERENCE_WIDTH / 2, -engine::CANVAS_REFERENCE_HEIGHT / 2, 0};
    // The lists are filled before the sprites are made, because each sprite takes its first
    // picture from its list.
    tm->spritesTitleBack = content::PictureList("title.back");
    tm->spritesTitleChara = content::PictureList("title.chara");
    tm->spritesTitleLogo = LogoPictures();
    tm->spriteTitleBack = TitleSprite(root, "TitleBack", 0, tm->spritesTitleBack);
    tm->spriteTitleChara = TitleSprite(root, "TitleChara", 1, tm->spritesTitleChara);
    tm->spriteTitleLogo = TitleSprite(root, "TitleLogo", 2, tm->spritesTitleLogo);
    tm->titleBack = tm->spriteTitleBack->gameObject;
    tm->titleChara = tm->spriteTitleChara->gameObject;
    tm->titleLogo = tm->spriteTitleLogo->gameObject;
    // The logo gets its place here, 84 units above the middle; the background and character are
    // placed by the controller's Start.
    tm->titleLogo->transform.position = {0, 84, 0};
}

void BuildTitleCanvas(TitleManager* tm) {
    tm->canvasTitle = UiFactory::Canvas("CanvasTitle", 0);
    const engine::PictureId prompt = UiFactory::FirstPicture("title.start");
    tm->imageImageTextStart = UiFactory::Panel(tm->canvasTitle, "ImageTextStart",
                                               Place{{0.5f, 0}, {0, 48}, {220, 28}}, WHITE, prompt);
    tm->imageTextStart = tm->imageImageTextStart->gameObject;
    // Picture or text, the prompt stays under the same object, so blinking it through
    // imageTextStart works in both cases.
    if (prompt == engine::NO_PICTURE) {
        // Without its picture the prompt is a text; the title tints it as it would the picture.
        tm->imageImageTextStart->enabled = false;
        tm->imageImageTextStart->raycastTarget = false;
        UiFactory::Label(tm->imageTextStart, "TextStart", Place{UiFactory::CENTER, {0, 0}, {220, 28}},
                         "TAP TO START", 18, engine::Color::FromBytes(243, 241, 219));
    }
    // This button covers the full 640 x 360 screen, so a tap anywhere on the title opens the menu.
    // The function holds a bare pointer to the controller, as all the buttons here do, so the
    // controller must live as long as they do.
    tm->buttonButtonScreenTap =
        UiFactory::Button(tm->canvasTitle, "ButtonScreenTap", Place{UiFactory::CENTER, {0, 0}, {640, 360}},
                          INVISIBLE, [tm] { tm->TapTitle(); });
    // Taps in the first ten frames do nothing.
    tm->buttonButtonScreenTap->enabled = false;
    tm->buttonScreenTap = tm->buttonButtonScreenTap->gameObject;
}

void BuildMenu(TitleManager* tm) {
    // The back shade, the board and the tiles are created in that order, from back to front.
    tm->canvasMenu = UiFactory::Canvas("CanvasMenu", 10, false);
    Backdrop(tm->canvasMenu, "PanelMenu", "ui.shade", DIM_COLOR);
    // A board behind the stage tiles, wide enough to hide the logo they would otherwise sit on.
    UiFactory::Panel(tm->canvasMenu, "PanelMenuBoard", Place{UiFactory::CENTER, {0, -8}, {408, 292}}, WHITE,
                     content::PanelPicture(content::PanelStyle::DARK, 408, 292));
    // The tiles form four rows of five, 72 units apart across and 52 down. For i = 7 the stage is
    // 8, in column 2 of row 1, so it sits at x = -144 + 144 = 0 and y = 96 - 52 = 44. The last row
    // is at y = -60, which leaves room on the board for the final button at -116.
    for (int i = 0; i < TitleManager::STAGE_BUTTON_NUM; ++i) {
        const int stageNo = i + 1;
        const float x = -144.0f + 72.0f * static_cast<float>(i % 5);
        // The division is done on integers before the cast, so five tiles share one y. Casting i
        // first would set each tile a little lower than its neighbour.
        const float y = 96.0f - 52.0f * static_cast<float>(i / 5);
        char name[32];
        std::snprintf(name, sizeof name, "ButtonStage%02d", stageNo);
        // stageNo is captured by value, since a reference would dangle once the loop moves on.
        // Slot i must hold stage i + 1, as CheckStageButton relies on it.
        tm->stageButtons[static_cast<std::size_t>(i)] = TextButton(
            tm->canvasMenu, name, Place{UiFactory::CENTER, {x, y}, {44, 44}},
            [tm, stageNo] { tm->PushSelectStageButton(stageNo); }, std::to_string(stageNo), 16,
            "ui.button.stage");
    }
    // The object is kept rather than the button, because CheckStageButton hides it completely
    // until stage 20 is cleared, where ordinary stages merely stop being clickable.
    tm->buttonStageEnd = TextButton(
                             tm->canvasMenu, "ButtonStageEnd", Place{UiFactory::CENTER, {0, -116}, {128, 36}},
                             [tm] { tm->PushSelectStageButton(TitleManager::FINAL_STAGE_NO); }, "FINAL", 16)
                             ->gameObject;
    IconButton(tm->canvasMenu, "ButtonCloseMenu", Place{UiFactory::TOP_RIGHT, {-26, -26}, {36, 36}},
               "ui.button.close", "×", [tm] { tm->CloseMenu(); });
    IconButton(tm->canvasMenu, "ButtonSetting", Place{UiFactory::TOP_LEFT, {26, -26}, {36, 36}}, "ui.setting",
               "≡", [tm] { tm->PushSetting(); });
}

// One audio row: the two mute buttons on the same spot, down, five meter cells, up.
void BuildVolumeRow(TitleManager* tm, engine::SceneObject* canvas, float y, bool music) {
    // The channel name goes into every object name, so the two rows built by the same code stay
    // distinct, as in ButtonMusicMute and ButtonSoundMute.
    const std::string channel = music ? "Music" : "Sound";
    const std::string icon = music ? "♪" : "SE";
    auto* on = IconButton(canvas, "Button" + channel, Place{UiFactory::CENTER, {-250, y}, {44, 32}},
                          music ? "ui.button.musicOn" : "ui.button.soundOn", icon,
                          [tm, music] { music ? tm->PushButtonMusic() : tm->PushButtonSound(); });
    // Both buttons are kept as objects so the controller can show or hide them whole. The
    // bracketed choices below select the field itself, so the assignment lands in the music or the
    // sound member.
    auto* muted =
        IconButton(canvas, "Button" + channel + "Mute", Place{UiFactory::CENTER, {-250, y}, {44, 32}},
                   music ? "ui.button.musicOff" : "ui.button.soundOff", icon + "×",
                   [tm, music] { music ? tm->PushButtonMusicMute() : tm->PushButtonSoundMute(); });
    (music ? tm->buttonButtonMusic : tm->buttonButtonSound) = on->gameObject;
    (music ? tm->buttonButtonMusicMute : tm->buttonButtonSoundMute) = muted->gameObject;
    IconButton(canvas, "Button" + channel + "VolumeDown", Place{UiFactory::CENTER, {-196, y}, {32, 32}},
               "ui.minus", "-",
               [tm, music] { music ? tm->PushMusicVolumeMeterDown() : tm->PushSoundVolumeMeterDown(); });
    // The cells pass levels 1 to 5 and none passes 0. They are 28 units apart, so level 3 is at x
    // = -160 + 56 = -104. The row ends at -48, short of the up button at -16.
    for (int i = 0; i < TitleManager::VOLUME_METER_NUM; ++i) {
        const int level = i + 1;
        char name[48];
        std::snprintf(name, sizeof name, "Button%sVolume%d", channel.c_str(), level);
        // Each cell is kept twice: the button for taps and its image, whose picture can be swapped
        // between the lit and unlit ones.
        auto* cell = UiFactory::Button(
            canvas, name, Place{UiFactory::CENTER, {-160.0f + 28.0f * static_cast<float>(i), y}, {14, 24}},
            WHITE, [tm, music, level] {
                music ? tm->PushMusicVolumeMeter(level) : tm->PushSoundVolumeMeter(level);
            });
        (music ? tm->buttonMusicVolumes : tm->buttonSoundVolumes)[static_cast<std::size_t>(i)] = cell;
        (music ? tm->imageMusicVolumes : tm->imageSoundVolumes)[static_cast<std::size_t>(i)] =
            cell->gameObject->GetComponent<engine::Image>();
    }
    IconButton(canvas, "Button" + channel + "VolumeUp", Place{UiFactory::CENTER, {-16, y}, {32, 32}},
               "ui.plus", "+",
               [tm, music] { music ? tm->PushMusicVolumeMeterUp() : tm->PushSoundVolumeMeterUp(); });
}

void BuildSetting(TitleManager* tm) {
    engine::SceneObject* canvas = tm->canvasSetting = UiFactory::Canvas("CanvasSetting", 20, false);
    // Painted at the screen's own size, so the border keeps its width.
    UiFactory::Panel(canvas, "PanelSetting", Place{UiFactory::CENTER, {0, 0}, {640, 360}}, WHITE,
                     content::PanelPicture(content::PanelStyle::DARK, 640, 360));
    // The controller receives the pair here, lit at index 0 and unlit at 1; later code must keep
    // that order.
    tm->volumeSprites = VolumeSprites();
    // The music row is at 110 and the sound row at 64, the same heights as the two language
    // buttons on the right.
    BuildVolumeRow(tm, canvas, 110, true);
    BuildVolumeRow(tm, canvas, 64, false);

    // For the language buttons the image is kept instead of the text. Their captions are fixed,
    // each in its own language, so they stay readable whichever language is chosen.
    tm->imageButtonEnglish = TextButton(
                                 canvas, "ButtonEnglish", Place{UiFactory::CENTER, {150, 110}, {100, 34}},
                                 [tm] { tm->PushButtonEnglish(); }, "English", BUTTON_FONT)
                                 ->gameObject->GetComponent<engine::Image>();
    tm->imageButtonJapanese = TextButton(
                                  canvas, "ButtonJapanese", Place{UiFactory::CENTER, {150, 64}, {100, 34}},
                                  [tm] { tm->PushButtonJapanese(); }, "日本語", BUTTON_FONT)
                                  ->gameObject->GetComponent<engine::Image>();

    // Makes one button of the lower grid and returns its text. The single space is a placeholder
    // until the controller sets the wording. With buttons of 176 x 36 placed 190 apart across and
    // 50 down, the gap is 14 units both ways.
    auto textButton = [canvas](const std::string& name, float x, float y, std::function<void()> onClick) {
        return LabelOf(TextButton(canvas, name, Place{UiFactory::CENTER, {x, y}, {176, 36}},
                                  std::move(onClick), " ", BUTTON_FONT));
    };
    tm->textCredit = textButton("ButtonCredit", -190, -6, [tm] { tm->PushCredit(); });
    tm->textClearData = textButton("ButtonClearData", 0, -6, [tm] { tm->PushClearData(); });
    tm->textPrivacyPolicy =
        textButton("ButtonPrivacyPolicy", 190, -6, [tm] { tm->PushButtonPrivacyPolicy(); });
    tm->textTwitter = textButton("ButtonTwitter", -190, -56, [tm] { tm->PushButtonTwitter(); });
    tm->textOtherGames = textButton("ButtonOtherGames", 0, -56, [tm] { tm->PushButtonOtherGames(); });
    tm->textReview = textButton("ButtonReview", 190, -56, [tm] { tm->PushButtonReview(); });

    IconButton(canvas, "ButtonCloseSetting", Place{UiFactory::TOP_RIGHT, {-26, -26}, {36, 36}},
               "ui.button.close", "×", [tm] { tm->CloseSetting(); });
    // The hidden target of the debug unlock: an invisible square in the top-left corner.
    UiFactory::Button(canvas, "ButtonDebugMode", Place{UiFactory::TOP_LEFT, {20, -20}, {40, 40}}, INVISIBLE,
                      [tm] { tm->PushDebugMode(); });
}

void BuildCredit(TitleManager* tm) {
    engine::SceneObject* canvas = tm->canvasCredit = UiFactory::Canvas("CanvasCredit", 30, false);
    // Painted at the screen's own size, so the border keeps its width.
    UiFactory::Panel(canvas, "PanelCredit", Place{UiFactory::CENTER, {0, 0}, {640, 360}}, WHITE,
                     content::PanelPicture(content::PanelStyle::DARK, 640, 360));
    // The Japanese and English headers occupy the same spot and are kept as objects, so switching
    // language means showing one and hiding the other. Measured from the top left, x = 320 is the
    // middle of the 640 wide screen.
    tm->TextCreditHeaderJ =
        UiFactory::Label(canvas, "TextCreditHeaderJ", Place{UiFactory::TOP_LEFT, {320, -32}, {300, 32}},
                         TitleTexts::CREDIT_HEADER_JAPANESE, 22, WHITE)
            ->gameObject;
    tm->TextCreditHeaderE =
        UiFactory::Label(canvas, "TextCreditHeaderE", Place{UiFactory::TOP_LEFT, {320, -32}, {300, 32}},
                         TitleTexts::CREDIT_HEADER_ENGLISH, 22, WHITE)
            ->gameObject;
    // No pointer to the body is kept: the same text serves both languages.
    UiFactory::Label(canvas, "TextCreditBody", Place{UiFactory::CENTER, {0, -16}, {560, 270}},
                     TitleTexts::CREDIT_BODY, 14, WHITE);
    IconButton(canvas, "ButtonCloseCredit", Place{UiFactory::TOP_RIGHT, {-26, -26}, {36, 36}},
               "ui.button.close", "×", [tm] { tm->CloseCredit(); });
}

// Returns the light panel, not the canvas, because callers add their text and buttons to the
// panel. They reach the canvas as its parent, so the panel must stay a direct child of it.
engine::SceneObject* Dialog(const std::string& canvasName, int sortingOrder, const std::string& panelName) {
    engine::SceneObject* canvas = UiFactory::Canvas(canvasName, sortingOrder, false);
    // The dimmed screen catches taps meant for the settings behind the dialog.
    Backdrop(canvas, canvasName + "Dim", "ui.shade", DIM_COLOR);
    return UiFactory::Panel(canvas, panelName, Place{UiFactory::CENTER, {0, 0}, {380, 210}}, WHITE,
                            content::PanelPicture(content::PanelStyle::LIGHT, 380, 210))
        ->gameObject;
}

void BuildClearData(TitleManager* tm) {
    engine::SceneObject* confirm = Dialog("CanvasClearDataConfirm", 40, "PanelClearDataConfirm");
    // The controller keeps the canvas, so showing or hiding the dialog takes the dimmed screen
    // along with the panel.
    tm->canvasClearDataConfirm = confirm->parent;
    tm->textClearDataConfirm = UiFactory::Label(confirm, "TextClearDataConfirm",
                                                Place{UiFactory::CENTER, {0, 30}, {320, 120}}, "", 14);
    // The answers sit 80 units either side of the middle; at 120 wide that leaves 20 between them.
    tm->textClearDataConfirmYes = LabelOf(TextButton(
        confirm, "ButtonClearDataYes", Place{UiFactory::CENTER, {-80, -66}, {120, 36}},
        [tm] { tm->PushClearDataYes(); }, " ", BUTTON_FONT));
    tm->textClearDataConfirmNo = LabelOf(TextButton(
        confirm, "ButtonClearDataNo", Place{UiFactory::CENTER, {80, -66}, {120, 36}},
        [tm] { tm->PushClearDataNo(); }, " ", BUTTON_FONT));

    // Order 41 puts this dialog over the confirmation at 40, should both be showing.
    engine::SceneObject* done = Dialog("CanvasClearDataOK", 41, "PanelClearDataOK");
    tm->canvasClearDataOK = done->parent;
    tm->textClearDataOK =
        UiFactory::Label(done, "TextClearDataOK", Place{UiFactory::CENTER, {0, 30}, {360, 80}}, "", 16);
    TextButton(
        done, "ButtonClearDataOK", Place{UiFactory::CENTER, {0, -66}, {120, 36}},
        [tm] { tm->PushClearDataOK(); }, "OK", BUTTON_FONT);
}

} // namespace

void Build() {
    // The pictures must be loaded first, because the builders look them up by name and fall back
    // to plain shapes for those they do not find.
    content::LoadPictures();
    auto& world = engine::Engine::Get().world;
    // Awake does nothing, so the widgets can be wired to the controller after it exists.
    auto* tm = world.AddComponent<TitleManager>(world.CreateObject("TitleManager"));
    BuildTitlePictures(tm);
    BuildTitleCanvas(tm);
    BuildMenu(tm);
    BuildSetting(tm);
    BuildCredit(tm);
    BuildClearData(tm);
    // The debug canvas is not built here; the controller only borrows the pointer held by
    // DebugManager, as it is at this moment.
    tm->canvasDebugManager = DebugManager::canvasDebugManager;
}

void Register(engine::World& world) {
    // The world handed to the function is ignored, as Build works on the engine's own world; the
    // scene must therefore be registered with that same one.
    world.RegisterScene(NAME, [](engine::World&) { Build(); });
}

} // namespace TitleScene
