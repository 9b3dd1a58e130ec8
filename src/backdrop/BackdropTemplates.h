#pragma once
// The backdrop's templates: clouds, stars and shooting stars as scene objects on the
// "Back" sorting layer, with their controllers holding their picture lists.

#include "backdrop/BackGroundCloudManager.h"
#include "backdrop/ShootingStarManager.h"
#include "backdrop/StarManager.h"

#include <string>

namespace backdrop {

// Sorting orders inside the "Back" layer, back to front.
constexpr int ORDER_SKY = -10;
constexpr int ORDER_STAR = 0;
constexpr int ORDER_SEA = 5;

BackGroundCloudManager* MakeCloud(const std::string& list, float x, int picture, int sortingOrder,
                                  BackGroundCloudManager::TYPE type, float speed);
StarManager* MakeStar(const std::string& list, float x, float y);
ShootingStarManager* MakeShootingStar(const std::string& list, float x, float y);

} // namespace backdrop
