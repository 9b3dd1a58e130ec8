#include "boot/BootScene.h"
#include "scene/GameMainScene.h"
#include "services/JsonlAnalytics.h"
#include "services/SqliteStore.h"
#include "support/TempDir.h"
#include "support/TitleTestFixture.h"
#include "title/SaveKeys.h"

#include <memory>

namespace {

// The real play scene and a store on disk, as a fresh installation meets them.
class GameWalk : public TitleTestFixture {
protected:
    void SetUp() override {
        TitleTestFixture::SetUp();
        disk = std::make_unique<SqliteStore>(dir.Path());
        engine::Engine::Get().store = disk.get();
        AnalyticsLogManager::service = &jsonl;
    }
    void TearDown() override {
        TitleTestFixture::TearDown();
        disk.reset();
    }
    // Holds the play scene's on-screen controls: the ones named are pressed, all others released.
    void Hold(const std::string& held, int frames) {
        for (const char* name : {"ButtonLeft", "ButtonRight", "ButtonJump", "ButtonPunch"}) {
            auto* button = World().Find(name)->GetComponent<engine::Button>();
            const bool want = held.find(name) != std::string::npos;
            if (want && !button->pressed) {
                button->Press();
            } else if (!want && button->pressed) {
                button->Release();
            }
        }
        Frames(frames);
    }
    TempDir dir;
    JsonlAnalytics jsonl{dir.Path()};
    std::unique_ptr<SqliteStore> disk;
};

TEST_F(GameWalk, FreshInstallThroughStageOneNextAndBackToTheMenu) {
    GameSetup::SetUpGame({});
    RegisterGameMainScene(World());
    World().LoadScene(BootScene::NAME);
    Frames(1);
    ASSERT_TRUE(Click("ButtonJapanese"));
    Frames(11);
    ASSERT_TRUE(Click("ButtonScreenTap"));
    EXPECT_FALSE(Clickable("ButtonStage02"));
    ASSERT_TRUE(Click("ButtonStage01"));
    ASSERT_EQ(World().ActiveSceneName(), "GameMainScene");
    // Over the low wall, break the wooden stack, shove the iron box into the pit, on to the door.
    Hold("", 10);
    Hold("ButtonRight ButtonJump", 20);
    Hold("ButtonRight", 40);
    for (int i = 0; i < 4; ++i) {
        Hold("ButtonPunch", 1);
        Hold("", 40);
    }
    Hold("ButtonRight", 300);
    Hold("", 1);
    EXPECT_EQ(disk->GetInt(SaveKeys::CLEAR_STAGE_NO, 0), 1);
    for (int i = 0; i < 600 && !IsShown("ButtonNext"); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(Click("ButtonNext"));
    Frames(2);
    EXPECT_EQ(GameManager::stageNo, 2);
    EXPECT_EQ(disk->GetInt(SaveKeys::LAST_PLAY_STAGE_NO, 0), 2);
    ASSERT_TRUE(Click("ButtonPause"));
    ASSERT_TRUE(Click("ButtonMenu"));
    ASSERT_EQ(World().ActiveSceneName(), TitleScene::NAME);
    Frames(1);
    // Back from a stage the title opens on the stage select, and the track never restarted.
    EXPECT_TRUE(IsShown("CanvasMenu"));
    EXPECT_FALSE(IsShown("ButtonScreenTap"));
    EXPECT_TRUE(Clickable("ButtonStage02"));
    EXPECT_FALSE(Clickable("ButtonStage03"));
    EXPECT_EQ(MusicPlaying(), MusicManager::musics->bgm1);
    EXPECT_EQ(sink.plays[MusicManager::audioSourceMusic], 1);
    EXPECT_EQ(TextOf("ButtonCredit"), "クレジット");
    EXPECT_EQ(disk->GetInt(SaveKeys::LANGUAGE, 0), 2);
    EXPECT_EQ(disk->GetInt(SaveKeys::CLEAR_STAGE_NO, 0), 1);
    EXPECT_EQ(disk->GetInt(SaveKeys::LAST_PLAY_STAGE_NO, 0), 2);
    const std::string events = TempDir::Read(jsonl.Path());
    EXPECT_NE(events.find("\"item_id\":\"stage_first_clear_Stage01\""), std::string::npos) << events;
}

} // namespace
