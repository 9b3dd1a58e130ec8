// Orders push and carry lists by edge position. The exchange sort is kept as it is: it is not
// stable, and the order it leaves among equal keys decides which object moves first.

#include "world/Util.h"

#include <utility>

namespace {

float RightEdge(ManagerBase* mb) {
    return mb->X() + mb->HITSPACE_RIGHT;
}
float LeftEdge(ManagerBase* mb) {
    return mb->X() - mb->HITSPACE_LEFT;
}
float TopEdge(ManagerBase* mb) {
    return mb->Y() + mb->HITSPACE_UP;
}
float BottomEdge(ManagerBase* mb) {
    return mb->Y() - mb->HITSPACE_DOWN;
}

} // namespace

std::vector<ManagerBase*>& Util::SortList(std::vector<ManagerBase*>& list, SortKey key, bool largestFirst) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const float ki = key(list[i]);
            const float kj = key(list[j]);
            if (largestFirst ? ki < kj : ki > kj) {
                std::swap(list[i], list[j]);
            }
        }
    }
    return list;
}

void Util::SortListDir(std::vector<ManagerBase*>& pushList, float pushDir) {
    if (pushDir == 1) {
        SortListXbigToSmall(pushList);
    } else if (pushDir == -1) {
        SortListXsmallToBig(pushList);
    } else if (pushDir == 2) {
        SortListYbigToSmall(pushList);
    } else if (pushDir == 0) {
        SortListYsmallToBig(pushList);
    }
}

// clang-format off
std::vector<ManagerBase*>& Util::SortListXbigToSmall(std::vector<ManagerBase*>& list) { return SortList(list, &RightEdge, true); }
std::vector<ManagerBase*>& Util::SortListXsmallToBig(std::vector<ManagerBase*>& list) { return SortList(list, &LeftEdge, false); }
std::vector<ManagerBase*>& Util::SortListYbigToSmall(std::vector<ManagerBase*>& list) { return SortList(list, &TopEdge, true); }
std::vector<ManagerBase*>& Util::SortListYsmallToBig(std::vector<ManagerBase*>& list) { return SortList(list, &BottomEdge, false); }
// clang-format on
