#pragma once
// The controller of the play scene: owns the stage (per-kind tables, lists and counts, the six
// collision layers, the layout), the input flags and the stage-wide device flags, and drives
// every object once per frame in a fixed order.

#include "devices/BlockManager.h"
#include "devices/BoxManager.h"
#include "devices/BulletManager.h"
#include "devices/CannonManager.h"
#include "devices/ConveyorManager.h"
#include "devices/DeviceDoorManager.h"
#include "devices/FloatFloorManager.h"
#include "devices/GoalDoorManager.h"
#include "devices/JumpRampManager.h"
#include "devices/LeverFloorManager.h"
#include "devices/LeverManager.h"
#include "devices/LiftManager.h"
#include "devices/SwitchOnGroundManager.h"
#include "devices/SwitchUpperPartsManager.h"
#include "devices/TrapManager.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "player/PlayerManager.h"
#include "scene/StageMap.h"
#include "scene/RequestInterstitial.h"
#include "scene/RequestReward.h"
#include "world/CollisionLayer.h"

#include <array>
#include <memory>
#include <vector>

class GameManager : public engine::Behaviour {
public:
    // World constants.
    static constexpr int MAPCHIP_SIZE = 32;
    static constexpr int MAP_WIDTH = 640;
    static constexpr int MAP_HEIGHT = 360;
    static constexpr int MAP_WIDTH_CHIP_NUM = 20;
    static constexpr int MAP_HEIGHT_CHIP_NUM = 12;
    static constexpr int MAP_HIT_WIDTH = 1280;
    static constexpr int MAP_HIT_HEIGHT = 768;
    static constexpr int STAGE_NUM = STAGE_LAYOUT_NUM; // layouts in stageMap, 0 to 21

    // ID bases and capacities.
    static constexpr int BLOCK_ID_BASE = 1;
    static constexpr int BOX_ID_BASE = 300;
    static constexpr int TRAP_ID_BASE = 500;
    static constexpr int CANNON_ID_BASE = 600;
    static constexpr int FLOAT_FLOOR_ID_BASE = 700;
    static constexpr int LIFT_ID_BASE = 800;
    static constexpr int JUMP_RAMP_ID_BASE = 900;
    static constexpr int LEVER_ID_BASE = 1000;
    static constexpr int LEVER_FLOOR_ID_BASE = 1100;
    static constexpr int SWITCH_ON_GROUND_ID_BASE = 1200;
    static constexpr int SWITCH_UPPER_PARTS_ID_BASE = 1300;
    static constexpr int DEVICE_DOOR_ID_BASE = 1400;
    static constexpr int CONVEYOR_ID_BASE = 1500;
    static constexpr int GOAL_DOOR_ID_BASE = 9800;
    static constexpr int PLAYER_ID_BASE = 9999;

    static constexpr int BLOCK_MAX = 299;
    static constexpr int BOX_MAX = 200;
    static constexpr int TRAP_MAX = 100;
    static constexpr int CANNON_MAX = 100;
    static constexpr int BULLET_MAX = 100;
    static constexpr int FLOAT_FLOOR_MAX = 100;
    static constexpr int LIFT_MAX = 100;
    static constexpr int JUMP_RAMP_MAX = 100;
    static constexpr int LEVER_MAX = 100;
    static constexpr int LEVER_FLOOR_MAX = 100;
    static constexpr int SWITCH_ON_GROUND_MAX = 100;
    static constexpr int SWITCH_UPPER_PARTS_MAX = 100;
    static constexpr int DEVICE_DOOR_MAX = 100;
    static constexpr int CONVEYOR_MAX = 100;

    static constexpr int FINAL_STAGE_NO = 21;
    static constexpr int SHOW_AD_RETRY_COUNT = 6;

    // State that outlives scene loads.
    static int stageNo;
    static bool pause;
    static int retryCount;

    // Stage layout table [layout][row][column]; held only until DrawMap has read it.
    using StageMap = StageMapTable;
    const StageMap* stageMap = &::stageMap;
    // A layout that replaces stageMap[stageNo] for every build while it is set (map files of the
    // headless tools, tests); it outlives scene loads, so a retry rebuilds the same map.
    static const StageLayout* customMap;

    float gravity = 0.3f;

    // Per-kind tables (slot = index), lists in creation order, counts.
    std::array<BlockManager*, BLOCK_MAX> blockManager{};
    std::vector<BlockManager*> blockManagerList;
    int blockNum = 0;
    std::array<BoxManager*, BOX_MAX> boxManager{};
    std::vector<BoxManager*> boxManagerList;
    int boxNum = 0;
    std::array<TrapManager*, TRAP_MAX> trapManager{};
    std::vector<TrapManager*> trapManagerList;
    int trapNum = 0;
    std::array<CannonManager*, CANNON_MAX> cannonManager{};
    std::vector<CannonManager*> cannonManagerList;
    int cannonNum = 0;
    std::array<BulletManager*, BULLET_MAX> bulletManager{};
    std::vector<BulletManager*> bulletManagerList;
    int bulletNum = 0;
    std::array<FloatFloorManager*, FLOAT_FLOOR_MAX> floatFloorManager{};
    std::vector<FloatFloorManager*> floatFloorManagerList;
    int floatFloorNum = 0;
    std::array<LiftManager*, LIFT_MAX> liftManager{};
    std::vector<LiftManager*> liftManagerList;
    int liftNum = 0;
    std::array<JumpRampManager*, JUMP_RAMP_MAX> jumpRampManager{};
    std::vector<JumpRampManager*> jumpRampManagerList;
    int jumpRampNum = 0;
    std::array<LeverManager*, LEVER_MAX> leverManager{};
    std::vector<LeverManager*> leverManagerList;
    int leverNum = 0;
    std::array<LeverFloorManager*, LEVER_FLOOR_MAX> leverFloorManager{};
    std::vector<LeverFloorManager*> leverFloorManagerList;
    int leverFloorNum = 0;
    std::array<SwitchOnGroundManager*, SWITCH_ON_GROUND_MAX> switchOnGroundManager{};
    std::vector<SwitchOnGroundManager*> switchOnGroundManagerList;
    int switchOnGroundNum = 0;
    std::array<SwitchUpperPartsManager*, SWITCH_UPPER_PARTS_MAX> switchUpperPartsManager{};
    std::vector<SwitchUpperPartsManager*> switchUpperPartsManagerList;
    int switchUpperPartsNum = 0;
    std::array<DeviceDoorManager*, DEVICE_DOOR_MAX> deviceDoorManager{};
    std::vector<DeviceDoorManager*> deviceDoorManagerList;
    int deviceDoorNum = 0;
    std::array<ConveyorManager*, CONVEYOR_MAX> conveyorManager{};
    std::vector<ConveyorManager*> conveyorManagerList;
    int conveyorNum = 0;
    GoalDoorManager* goalDoorManager = nullptr;
    PlayerManager* playerManager = nullptr;

    // The six collision layers.
    CollisionLayer mapPassFix;
    CollisionLayer mapPassObject;
    CollisionLayer mapPassTrap;
    CollisionLayer mapPassBObj;
    CollisionLayer mapPassBFloor;
    CollisionLayer mapPassPlayer;

    // Stage-wide device flags.
    bool leverFlag = false;
    bool openDoorButtonFlag = false;

    int makeBoxMax = 1;
    int makeBoxNum = 0;

    // Input state.
    bool pushLeft = false;
    bool pushRight = false;
    bool pushJump = false;
    bool pushPunch = false;
    bool pushMakeBox = false;
    int pushLeftCount = 0;
    int pushRightCount = 0;
    int pushJumpCount = 0;
    int pushPunchCount = 0;
    int pushMakeBoxCount = 0;
    engine::Color buttonLeftColor;
    engine::Color buttonRightColor;
    float aspectRatio = 0;

    // Scene widgets the code shows, hides, tints or moves (null when the scene lacks them).
    engine::SceneObject* buttonMakeBox = nullptr;
    engine::SceneObject* buttonMakeBoxDesable = nullptr;
    engine::SceneObject* buttonPause = nullptr;
    engine::Image* buttonLeftImage = nullptr;
    engine::Image* buttonRightImage = nullptr;
    engine::SceneObject* backGround1 = nullptr;
    engine::SceneObject* backGround1Sea = nullptr;
    engine::SceneObject* backGround2 = nullptr;
    engine::SceneObject* backGround2Sea = nullptr;
    engine::SceneObject* canvasPause = nullptr;
    engine::SceneObject* canvasTutorial = nullptr;
    engine::SceneObject* canvasTutorial2 = nullptr;
    engine::SceneObject* canvasAllClear = nullptr;
    engine::SceneObject* canvasClear = nullptr;
    engine::Text* textStageNo = nullptr;
    engine::Text* textStageClearNo = nullptr;

    // Engine hooks.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;

    // Scene start and stage building.
    void InitDate();
    void DrawMap();
    // The builder's pass over one layout (DrawMap runs it on the stage's layout).
    void DrawMap(const StageLayout& layout);
    void AspectRatioCalc();

    // Frame update steps.
    void PlayKeyBoard();
    void CountButton();
    void ObjectMoveCalc();
    void LiftCalc();
    void ConveyorCalc();

    // Widget handlers.
    void PushLeftButton();
    void ReleaseLeftButton();
    void PushRightButton();
    void ReleaseRightButton();
    void PushJumpButton();
    void ReleaseJumpButton();
    void PushPunchButton();
    void ReleasePunchButton();
    void PushMakeBoxButton();
    void ReleaseMakeBoxButton();
    void PushPause();
    void ClosePause();

    // Stage outcome.
    void RetryScene();
    void CheckInterstitial();

    // Scene-start steps that the hints, texts, sound toggles, final stage and ads fill in.
    void HintsSetting();
    void ChangeLanguage();
    void CheckMusicMute();
    void CheckSoundMute();
    void SetCanvasPauseForEnd();
    void RequestAdInterstitial();
    // ---- Stage outcome, hints, ads, texts and sound toggles (GameManagerOutcome.cpp,
    // GameManagerHints.cpp, GameManagerAds.cpp, GameManagerTexts.cpp; widgets made by
    // BuildPlayFlowWidgets in GameSceneWidgets.cpp).
    static constexpr int HINT_MAX = 3;
    static constexpr int HINT_STAGE_NUM = 20;
    using HintPictures = std::array<engine::PictureId, HINT_MAX>; // NO_PICTURE: no such hint

    // Hint pictures of stages 1 to 20 (scene data: pictures named "hint.stageNN.K").
    HintPictures spriteHints01{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints02{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints03{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints04{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints05{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints06{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints07{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints08{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints09{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints10{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints11{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints12{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints13{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints14{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints15{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints16{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints17{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints18{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints19{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    HintPictures spriteHints20{engine::NO_PICTURE, engine::NO_PICTURE, engine::NO_PICTURE};
    std::vector<HintPictures*> spriteHinsList;
    std::array<engine::Button*, HINT_MAX> buttonHintsMovie{};
    std::array<engine::Button*, HINT_MAX> buttonHints{};
    int hintImageNo = 1;
    engine::SceneObject* canvasHintConfirm = nullptr;
    engine::SceneObject* canvasHintWait = nullptr;
    engine::SceneObject* canvasHintError = nullptr;
    engine::SceneObject* canvasHintImage = nullptr;
    engine::Image* imageHint = nullptr;
    engine::Text* textImageHint = nullptr;
    engine::Text* textNoHint = nullptr;

    // Pause panel parts that the final stage rearranges, and the sound toggles.
    engine::SceneObject* panelPause = nullptr;
    engine::SceneObject* buttonClose = nullptr;
    engine::SceneObject* buttonRetry = nullptr;
    engine::SceneObject* buttonMenu = nullptr;
    engine::SceneObject* buttonButtonMusic = nullptr;
    engine::SceneObject* buttonButtonMusicMute = nullptr;
    engine::SceneObject* buttonButtonSound = nullptr;
    engine::SceneObject* buttonButtonSoundMute = nullptr;

    // Ads: the current wrappers, and those dropped by DestroyAd, kept until the scene goes so
    // that a handler that leaves the scene never runs on a freed wrapper.
    std::unique_ptr<RequestReward> requestReward;
    std::unique_ptr<RequestInterstitial> requestInterstitial;
    std::vector<std::unique_ptr<RequestReward>> droppedRewards;
    std::vector<std::unique_ptr<RequestInterstitial>> droppedInterstitials;
    engine::SceneObject* canvasRetryWait = nullptr;

    // Labels the language sets.
    engine::Text* textHint1movie = nullptr;
    engine::Text* textHint2movie = nullptr;
    engine::Text* textHint3movie = nullptr;
    engine::Text* textHint1 = nullptr;
    engine::Text* textHint2 = nullptr;
    engine::Text* textHint3 = nullptr;
    engine::Text* textHintConfirm = nullptr;
    engine::Text* textHintConfirmYes = nullptr;
    engine::Text* textHintConfirmNo = nullptr;
    engine::Text* textHintWait = nullptr;
    engine::Text* textHintError = nullptr;
    engine::Text* textMove = nullptr;
    engine::Text* textJump = nullptr;
    engine::Text* textPunch = nullptr;
    engine::Text* textMakeBox1 = nullptr;
    engine::Text* textMakeBox2 = nullptr;
    engine::Text* TextMenu1 = nullptr;
    engine::Text* TextMenu2 = nullptr;

    // Outcome.
    void PushButtonNext();
    void PushButtonRetry();
    void PushButtonMenu();
    void InitChangeScene();

    // Hints.
    void PushButtonHintMovie(int hintNo);
    void PushButtonHintYes();
    void PushButtonHintNo();
    void PushButtonHintErrorOK();
    void PushButtonHintImage(int hintNo);
    void CloseHintImage();
    void PushHintWait();
    void ShowHint();
    void RewardFailed();
    // The hint pictures of the current stage; null on the final stage.
    const HintPictures* StageHintPictures() const;

    // Ads.
    void DestroyAd();
    void PushRetryWait();

    // Sound toggles.
    void PushButtonMusic();
    void PushButtonMusicMute();
    void PushButtonSound();
    void PushButtonSoundMute();
};
