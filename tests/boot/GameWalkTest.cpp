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
    TempDir dir;
    JsonlAnalytics jsonl{dir.Path()};
    std::unique_ptr<SqliteStore> disk;
};

TEST_F(GameWalk, LanguageChoiceTitleStageAndBackToTheMenu) {
    GameSetup::SetUpGame({});
    RegisterGameMainScene(World());
    World().LoadScene(BootScene::NAME);
    Frames(1);
    ASSERT_TRUE(Click("ButtonJapanese"));
    Frames(11);
    ASSERT_TRUE(Click("ButtonScreenTap"));
    ASSERT_TRUE(Click("ButtonStage01"));
    ASSERT_EQ(World().ActiveSceneName(), "GameMainScene");
    Frames(2);
    EXPECT_EQ(disk->GetInt(SaveKeys::LAST_PLAY_STAGE_NO, 0), 1);
    ASSERT_TRUE(Click("ButtonPause"));
    ASSERT_TRUE(Click("ButtonMenu"));
    ASSERT_EQ(World().ActiveSceneName(), TitleScene::NAME);
    Frames(1);
    // Back from a stage the title opens on the stage select, and the track never restarted.
    EXPECT_TRUE(IsShown("CanvasMenu"));
    EXPECT_FALSE(IsShown("ButtonScreenTap"));
    EXPECT_EQ(MusicPlaying(), MusicManager::musics->bgm1);
    EXPECT_EQ(sink.plays[MusicManager::audioSourceMusic], 1);
    EXPECT_EQ(TextOf("ButtonCredit"), "クレジット");
    EXPECT_EQ(disk->GetInt(SaveKeys::LANGUAGE, 0), 2);
    EXPECT_FALSE(disk->HasKey(SaveKeys::CLEAR_STAGE_NO));
}

} // namespace
