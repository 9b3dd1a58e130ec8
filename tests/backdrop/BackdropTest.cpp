/*
 * Builds the day and night sceneries and single clouds, stars, shooting stars and attention
 * markers in a real engine world, then steps that world frame by frame and compares positions,
 * pictures, layers and counters with worked-out values. The fixture resets the engine and seeds
 * its random numbers first; Build then picks the stage and fills the world, Steps moves time on,
 * and All finds the components that resulted. Pause flag and stage number are static members of
 * GameManager, so they are put back after each test.
 */
#include "backdrop/Backdrop.h"
#include "backdrop/AttentionHmoveManager.h"
#include "backdrop/AttentionVmoveManager.h"
#include "backdrop/BackGroundCloudManager.h"
#include "backdrop/BackdropTemplates.h"
#include "backdrop/ShootingStarManager.h"
#include "backdrop/StarManager.h"
#include "content/Pictures.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Walks the world's object list in order, so results keep that order, and the day test relies on
// it when it matches clouds to table rows by index. Objects already marked for destruction are
// skipped. The pointers are borrowed from the world and go stale once their object is destroyed.
template <class T> std::vector<T*> All() {
    std::vector<T*> out;
    for (const auto& o : engine::Engine::Get().world.Objects()) {
        if (!o->IsPendingDestroy()) {
            if (auto* c = o->GetComponent<T>()) {
                out.push_back(c);
            }
        }
    }
    return out;
}

class Backdrop : public ::testing::Test {
protected:
    // Reset comes first so that the seed and the pictures land in the fresh engine. The fixed seed
    // makes the random star positions and shooting stars repeat from run to run.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Get().random.Seed(7);
        content::LoadPictures();
        GameManager::pause = false;
        gm = std::make_unique<GameManager>();
    }
    void TearDown() override {
        GameManager::pause = false;
        GameManager::stageNo = 1;
    }
    // The stage number has to be set before the build, because it decides the scenery: 13 gives
    // the day version and 14 the night version.
    void Build(int stage) {
        GameManager::stageNo = stage;
        backdrop::BuildPlayBackdrop(*gm);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Get().world.Step();
        }
    }
    std::unique_ptr<GameManager> gm;
};

TEST_F(Backdrop, DayStageMakesSixCloudsInThreeLayersAndNoStars) {
    Build(13);
    ASSERT_NE(gm->backGround1, nullptr);
    ASSERT_NE(gm->backGround1Sea, nullptr);
    ASSERT_NE(gm->backGround2, nullptr);
    ASSERT_NE(gm->backGround2Sea, nullptr);
    // Sky behind the clouds, the sea strip in front of them, all on the back-most layer.
    for (auto* obj : {gm->backGround1, gm->backGround1Sea, gm->backGround2, gm->backGround2Sea}) {
        auto* r = obj->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->sortingLayer, "Back");
        EXPECT_NE(r->picture, engine::NO_PICTURE);
        EXPECT_FLOAT_EQ(obj->transform.position.x, 320);
        EXPECT_FLOAT_EQ(obj->transform.position.y, -180);
    }
    // Clouds use orders 1 to 3, so the sky must sort below 1 and the sea above 3 for the clouds to
    // show between them.
    EXPECT_LT(gm->backGround1->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
    EXPECT_GT(gm->backGround1Sea->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
    const auto clouds = All<BackGroundCloudManager>();
    ASSERT_EQ(clouds.size(), 6u);
    EXPECT_TRUE(All<StarManager>().empty());
    using T = BackGroundCloudManager::TYPE;
    // Rows follow creation order, two clouds to a layer. Nearer layers drift faster and sort
    // higher: the front one moves 0.1 a frame, ten times the 0.01 of the back one.
    const struct {
        T type;
        float speed;
        int order;
        std::size_t picture;
    } expected[] = {{T::CLOUD_FRONT, -0.1f, 3, 0},   {T::CLOUD_FRONT, -0.1f, 3, 1},
                    {T::CLOUD_MIDDLE, -0.05f, 2, 2}, {T::CLOUD_MIDDLE, -0.05f, 2, 3},
                    {T::CLOUD_BACK, -0.01f, 1, 4},   {T::CLOUD_BACK, -0.01f, 1, 5}};
    const auto& pictures = content::PictureList("cloud");
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clouds[i]->type, expected[i].type);
        EXPECT_FLOAT_EQ(clouds[i]->speed, expected[i].speed);
        EXPECT_EQ(clouds[i]->sprite->sortingOrder, expected[i].order);
        EXPECT_EQ(clouds[i]->sprite->sortingLayer, "Back");
        EXPECT_EQ(clouds[i]->sprite->picture, pictures[expected[i].picture]);
        const auto& pos = clouds[i]->gameObject->transform.position;
        EXPECT_FLOAT_EQ(pos.y, -180);
        EXPECT_LE(pos.x, 1280);
        // The left bound is -630, which is 10 short of the point at -640 where a cloud wraps
        // round.
        EXPECT_GE(pos.x, 320 - 950);
    }
    // The two clouds of a layer are 960 apart.
    for (std::size_t i = 0; i < 6; i += 2) {
        // The wrap from -640 to 1280 is a jump of 1920, and 960 is half of it, so a pair stays
        // evenly spaced however often its clouds wrap.
        EXPECT_FLOAT_EQ(clouds[i + 1]->gameObject->transform.position.x -
                            clouds[i]->gameObject->transform.position.x,
                        960);
    }
}

TEST_F(Backdrop, NightStageMakesTwoCloudsTwentyStarsAndAboutOneShootingStarASecond) {
    Build(14);
    const auto clouds = All<BackGroundCloudManager>();
    ASSERT_EQ(clouds.size(), 2u);
    EXPECT_EQ(clouds[0]->sprite->picture, content::PictureList("cloud")[6]);
    EXPECT_EQ(clouds[1]->sprite->picture, content::PictureList("cloud")[7]);
    for (auto* c : clouds) {
        EXPECT_EQ(c->type, BackGroundCloudManager::TYPE::CLOUD_BACK);
        EXPECT_FLOAT_EQ(c->speed, -0.05f);
        EXPECT_EQ(c->sprite->sortingOrder, 2);
    }
    const auto stars = All<StarManager>();
    ASSERT_EQ(stars.size(), 20u);
    for (auto* s : stars) {
        const auto& p = s->gameObject->transform.position;
        EXPECT_GE(p.x, -100);
        EXPECT_LE(p.x, 750);
        EXPECT_GE(p.y, -180);
        EXPECT_LE(p.y, -20);
        // A star may start anywhere in its 120-frame cycle, which keeps the twenty from twinkling
        // together.
        EXPECT_GE(s->Count(), 0);
        EXPECT_LT(s->Count(), 120);
    }
    // Count shooting stars made over a minute: each lives 17 frames, so sample every 17.
    int made = 0;
    // 3600 / 17 gives 211 samples, or 3587 frames, close to a minute at 60 frames a second.
    // Sampling more often would count the same shooting star twice.
    for (int i = 0; i < 3600 / 17; ++i) {
        Steps(17);
        for (auto* s : All<ShootingStarManager>()) {
            made += s->Count() <= 17 ? 1 : 0;
            const auto& p = s->gameObject->transform.position;
            EXPECT_GE(p.y, -160);
            EXPECT_LE(p.y, -20);
        }
    }
    // About 60 are expected. The wide bounds leave room for chance, so another seed need not break
    // the test.
    EXPECT_GT(made, 30);
    EXPECT_LT(made, 100);
}

TEST_F(Backdrop, CloudsDriftLeftAndWrapFromMinus640To1280) {
    // One step of -0.1 takes -639.9 to the wrap point at -640, so the cloud reappears at 1280. Ten
    // more steps take it 1 further left, to 1279, which shows that it drifts on normally after the
    // wrap.
    auto* cloud =
        backdrop::MakeCloud("cloud", -639.9f, 0, 3, BackGroundCloudManager::TYPE::CLOUD_FRONT, -0.1f);
    Steps(1);
    EXPECT_NEAR(cloud->gameObject->transform.position.x, 1280, 0.01f);
    Steps(10);
    EXPECT_NEAR(cloud->gameObject->transform.position.x, 1279, 0.01f);
}

TEST_F(Backdrop, StarTwinklesOnceEvery120Frames) {
    auto* star = backdrop::MakeStar("star", 100, -100);
    const auto& pics = content::PictureList("star");
    // Run until the twinkle starts, then read one full cycle.
    while (star->Count() != 0) {
        Steps(1);
    }
    std::vector<int> seen;
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        // Turns the shown picture into its index in the list. A picture that is not in the list
        // gives the list's size.
        seen.push_back(
            static_cast<int>(std::find(pics.begin(), pics.end(), star->sprite->picture) - pics.begin()));
    }
    // The frames on either side of each picture change: index 0 up to frame 3, 1 for frames 4 to
    // 7, 2 for 8 to 11, 1 again for 12 to 15, then 0 until the cycle ends at 119.
    const int at[] = {0, 3, 4, 7, 8, 11, 12, 15, 16, 119};
    const int want[] = {0, 0, 1, 1, 2, 2, 1, 1, 0, 0};
    for (std::size_t i = 0; i < std::size(at); ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(at[i])], want[i]) << "frame " << at[i];
    }
    EXPECT_EQ(star->Count(), 0);
}

TEST_F(Backdrop, ShootingStarShowsEightPicturesAndIsGoneAfter17Frames) {
    auto* shot = backdrop::MakeShootingStar("shootingStar", 300, -100);
    const auto& pics = content::PictureList("shootingStar");
    auto& world = engine::Engine::Get().world;
    // Counted after the shooting star was made, so one object fewer at the end means that its own
    // object has gone.
    const std::size_t objects = world.ObjectCount();
    for (int frame = 0; frame < 16; ++frame) {
        Steps(1);
        // Each picture stays for two frames: frames 0 and 1 show index 0, frames 14 and 15 show
        // index 7.
        EXPECT_EQ(shot->sprite->picture, pics[static_cast<std::size_t>(frame / 2)]) << "frame " << frame;
    }
    // The seventeenth step removes the object, so shot must not be read from here on.
    Steps(1);
    EXPECT_EQ(world.ObjectCount(), objects - 1);
}

TEST_F(Backdrop, AttentionMarkersStepOutTwiceAndSnapBack) {
    auto& world = engine::Engine::Get().world;
    auto* h = world.CreateObject("h");
    world.AddComponent<AttentionHmoveManager>(h);
    auto* v = world.CreateObject("v");
    world.AddComponent<AttentionVmoveManager>(v);
    // One table serves both markers: dx is the horizontal one's shift to the right, and the
    // vertical one moves down by the same amount. The last row, 82, lies 21 frames after the snap
    // back at 61, so it shows the first step of the second round.
    struct Expect {
        int frames;
        float dx;
    };
    // After n frames (counts 0..n-1 handled).
    const Expect table[] = {{20, 0}, {21, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 0}, {82, 1}};
    int done = 0;
    for (const auto& e : table) {
        // The frame numbers in the table are totals, so only the difference is stepped, for
        // example 19 frames between rows 21 and 40.
        Steps(e.frames - done);
        done = e.frames;
        EXPECT_FLOAT_EQ(h->transform.position.x, e.dx) << "after " << e.frames;
        EXPECT_FLOAT_EQ(v->transform.position.y, -e.dx) << "after " << e.frames;
    }
}

TEST_F(Backdrop, EverythingStandsStillWhilePausedAndResumesWhereItStopped) {
    Build(14);
    auto& world = engine::Engine::Get().world;
    auto* h = world.CreateObject("h");
    world.AddComponent<AttentionHmoveManager>(h);
    // After 21 frames the marker stands one step out, so a reset to 0 during the pause would show.
    Steps(21);
    auto* shot = backdrop::MakeShootingStar("shootingStar", 300, -100);
    Steps(3);
    const auto clouds = All<BackGroundCloudManager>();
    const auto stars = All<StarManager>();
    std::vector<float> cloudX;
    for (auto* c : clouds) {
        cloudX.push_back(c->gameObject->transform.position.x);
    }
    std::vector<int> starCounts;
    for (auto* s : stars) {
        starCounts.push_back(s->Count());
    }
    const int shotCount = shot->Count();
    const std::size_t shootingStars = All<ShootingStarManager>().size();
    const float hx = h->transform.position.x;

    GameManager::pause = true;
    // 300 frames exceed both a shooting star's 17-frame life and a star's 120-frame cycle, so a
    // component that ignored the pause would give itself away.
    Steps(300);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        EXPECT_FLOAT_EQ(clouds[i]->gameObject->transform.position.x, cloudX[i]);
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i]->Count(), starCounts[i]);
    }
    EXPECT_EQ(shot->Count(), shotCount);
    EXPECT_EQ(All<ShootingStarManager>().size(), shootingStars); // none made, none gone
    EXPECT_FLOAT_EQ(h->transform.position.x, hx);

    GameManager::pause = false;
    // A single step must move things on by exactly one frame. Had the pause been stored up as
    // elapsed time, the counter and the cloud would jump further.
    Steps(1);
    EXPECT_EQ(shot->Count(), shotCount + 1);
    EXPECT_FLOAT_EQ(clouds[0]->gameObject->transform.position.x, cloudX[0] - 0.05f);
}

} // namespace
