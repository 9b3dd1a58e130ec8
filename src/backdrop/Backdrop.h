#pragma once
// Builds the backdrop of a scene. Everything sits on the "Back" sorting layer, which the
// renderer draws behind every other layer; inside it the sky is at order -10, stars at 0,
// clouds at 1 to 3 and the sea strip at 5.

class GameManager;

namespace backdrop {

// The play scene: makes backGround1 (day sky, with the BackGround1Manager that makes the day
// clouds), backGround1Sea, backGround2 (night sky, with the BackGround2Manager that makes the
// night clouds, stars and shooting stars) and backGround2Sea, all at (320, -180), and stores
// them in the GameManager's fields (which shows one pair and hides the other by stage). Each
// controller also checks the stage number itself, so only one sky gets clouds.
void BuildPlayBackdrop(GameManager& gm);

// The title scene: a slow band of clouds in front of the title background (version 1 and 3:
// day clouds; version 2: night clouds and twinkling stars). Title backgrounds should sit on
// the "Back" layer at order -10 or below.
void BuildTitleBackdrop(int titleVersion);

} // namespace backdrop
