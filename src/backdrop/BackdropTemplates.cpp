/*
 * Creates clouds and stars from their named templates on the "Back" layer, so that callers give
 * only what differs. Stars and shooting stars share one order, while clouds bring their own.
 */
#include "backdrop/BackdropTemplates.h"

#include "scene/Templates.h"

namespace backdrop {

BackGroundCloudManager* MakeCloud(const std::string& list, float x, int picture, int sortingOrder,
                                  BackGroundCloudManager::TYPE type, float speed) {
    auto* cloud = Templates::Instantiate<BackGroundCloudManager>("BackGroundCloud", list, "Back",
                                                                 sortingOrder, x, -180);
    // An index outside the template's list leaves the sprite as Instantiate made it; the check for
    // a negative value must come before the cast to an unsigned type.
    if (picture >= 0 && static_cast<std::size_t>(picture) < cloud->sprites.size()) {
        cloud->sprite->picture = cloud->sprites[static_cast<std::size_t>(picture)];
    }
    cloud->type = type;
    cloud->speed = speed;
    return cloud;
}

StarManager* MakeStar(const std::string& list, float x, float y) {
    return Templates::Instantiate<StarManager>("Star", list, "Back", ORDER_STAR, x, y);
}

ShootingStarManager* MakeShootingStar(const std::string& list, float x, float y) {
    return Templates::Instantiate<ShootingStarManager>("ShootingStar", list, "Back", ORDER_STAR, x, y);
}

} // namespace backdrop
