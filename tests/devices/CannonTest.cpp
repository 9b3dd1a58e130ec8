// Cannons and bullets: the firing schedule, the bullet cap, the flight's end, the knock-off.

#include "DeviceStage.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace devicetest;

// A floor cannon fires in its 51st step and every 60 frames after; a bullet starts 8 pixels
// above the cannon, rises half a pixel per frame (already in its first frame), ends after 600
// frames of flight and is removed six frames later.
TEST(Cannon, FiresEverySixtyFramesAndBulletsEndAfterSixHundred) {
    StageLayout map = FloorWithPlayer(11, 10, 15);
    test::Put(map, 10, 5, CANNON_FLOOR);
    DeviceStage s(map);
    GameManager& gm = s.gm();
    CannonManager* cannon = gm.cannonManagerList.at(0);
    s.Frames(50);
    EXPECT_EQ(gm.bulletNum, 0);
    s.Frame();
    ASSERT_EQ(gm.bulletNum, 1);
    BulletManager* first = gm.bulletManagerList[0];
    EXPECT_EQ(first->index, 0);
    EXPECT_EQ(first->ID, -1);
    EXPECT_EQ(first->moveState, MOVE_STATE::UP);
    EXPECT_EQ(first->X(), cannon->X());
    EXPECT_EQ(first->Y(), cannon->Y() + 8.5f);
    s.Frames(59);
    EXPECT_EQ(gm.bulletNum, 1);
    s.Frame(); // 111
    EXPECT_EQ(gm.bulletNum, 2);
    s.Frames(538); // 649
    EXPECT_NE(first->state, STATE::BULLET_BREAK);
    s.Frame();
    EXPECT_EQ(first->state, STATE::BULLET_BREAK);
    EXPECT_EQ(first->Y(), cannon->Y() + 8 + 300);
    s.Frames(5); // 655: the 11th shot came at 651
    EXPECT_EQ(gm.bulletNum, 11);
    s.Frame();
    EXPECT_EQ(gm.bulletNum, 10);
    EXPECT_EQ(gm.bulletManager[0], nullptr);
}

// With 100 bullets in flight every due shot is skipped. Cannons are walked last to first, so
// of the ninth volley of twelve only the last four in the list fire.
TEST(Cannon, SkipsShotsWhileAHundredBulletsFly) {
    StageLayout map = FloorWithPlayer(11, 10, 17);
    test::Fill(map, 10, 1, 12, CANNON_FLOOR);
    DeviceStage s(map);
    GameManager& gm = s.gm();
    s.Frames(530);
    EXPECT_EQ(gm.bulletNum, 96);
    s.Frame();
    ASSERT_EQ(gm.bulletNum, 100);
    std::vector<float> lastVolley;
    for (std::size_t i = 96; i < 100; ++i) {
        lastVolley.push_back(gm.bulletManagerList[i]->X());
    }
    EXPECT_EQ(lastVolley, (std::vector<float>{CellX(12), CellX(11), CellX(10), CellX(9)}));
    int most = 0;
    while (s.frame() < 711 && !HasFatalFailure()) {
        s.Frame();
        most = std::max(most, gm.bulletNum);
        if (s.frame() == 591 || s.frame() == 651) {
            EXPECT_EQ(gm.bulletNum, 100) << "frame " << s.frame();
        }
        if (s.frame() == 656) {
            EXPECT_EQ(gm.bulletNum, 88);
        }
    }
    EXPECT_EQ(most, 100);
}

// A bullet touching the character makes it miss and bursts in the same frame.
TEST(Bullet, TouchingThePlayerIsAMissAndABurst) {
    StageLayout map = FloorWithPlayer(11, 10, 6);
    test::Put(map, 10, 1, CANNON_LEFT_WALL); // fires to the right
    DeviceStage s(map);
    GameManager& gm = s.gm();
    PlayerManager* player = gm.playerManager;
    BulletManager* bullet = nullptr;
    while (s.frame() < 400 && player->state != STATE::PLAYER_MISS && !HasFatalFailure()) {
        s.Frame();
        if (bullet == nullptr && !gm.bulletManagerList.empty()) {
            bullet = gm.bulletManagerList[0];
            EXPECT_EQ(bullet->moveState, MOVE_STATE::RIGHT);
        }
        if (player->state != STATE::PLAYER_MISS && bullet != nullptr) {
            ASSERT_NE(bullet->state, STATE::BULLET_BREAK) << "frame " << s.frame();
        }
    }
    ASSERT_EQ(player->state, STATE::PLAYER_MISS);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->state, STATE::BULLET_BREAK);
    // Its right corner has just reached the player's left column.
    EXPECT_EQ(std::floor(bullet->X() + 4), player->X() - 7);
}

// A punched cannon stops blocking at once, flies up and back 10 pixels per frame and is gone
// after 120 frames; its bullets fly on.
TEST(Cannon, KnockedOffFliesAwayAndIsRemoved) {
    StageLayout map = FloorWithPlayer(11, 10, 15);
    test::Put(map, 10, 5, CANNON_FLOOR);
    DeviceStage s(map);
    testsupport::RecordingAudio audio;
    GameManager& gm = s.gm();
    CannonManager* cannon = gm.cannonManagerList.at(0);
    s.Frames(51);
    ASSERT_EQ(gm.bulletNum, 1);
    const float x = cannon->X();
    const float y = cannon->Y();
    cannon->BreakCannon(true);
    EXPECT_EQ(handfixture::MarksOf(gm.mapPassFix, cannon->ID).count, 0);
    EXPECT_EQ(audio.Count(audio.sounds->breakCannonSE), 1);
    EXPECT_EQ(cannon->gameObject->transform.scale.x, -1);
    EXPECT_EQ(cannon->sprite->sortingOrder, 5);
    s.Frame();
    EXPECT_EQ(cannon->X(), x - 10);
    EXPECT_EQ(cannon->Y(), y + 10);
    s.Frames(118);
    EXPECT_EQ(gm.cannonNum, 1);
    s.Frame();
    EXPECT_EQ(gm.cannonNum, 0);
    EXPECT_TRUE(gm.cannonManagerList.empty());
    EXPECT_EQ(gm.bulletNum, 1);
}

} // namespace
