#include "content/Pictures.h"

#include <map>

namespace content {

namespace {
std::map<std::string, std::vector<engine::PictureId>>& Lists() {
    static std::map<std::string, std::vector<engine::PictureId>> lists;
    return lists;
}
} // namespace

void LoadPictures() {}

const std::vector<engine::PictureId>& PictureList(const std::string& name) {
    static const std::vector<engine::PictureId> none;
    auto it = Lists().find(name);
    return it == Lists().end() ? none : it->second;
}

} // namespace content
