/*
 * Runs the painters, moves their pictures into the engine's registry and keeps the resulting ids
 * by list name. The lookups read only this table, so before LoadPictures has run they give an
 * empty list or NO_PICTURE.
 */
#include "content/Pictures.h"

#include "content/PictureFamilies.h"
#include "engine/Engine.h"

#include <map>

namespace content {

namespace {

struct Registry {
    std::map<std::string, std::vector<engine::PictureId>> lists;
    engine::PictureId first = engine::NO_PICTURE;
    std::string firstName;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Probes with the first picture: its id must still lead to the remembered name. The name test
// catches a registry that was emptied and has since given that id to another picture.
bool StillLoaded() {
    const Registry& r = State();
    if (r.lists.empty()) {
        return false;
    }
    const engine::Picture* p = engine::Engine::Get().pictures.Get(r.first);
    return p != nullptr && p->name == r.firstName;
}

} // namespace

void LoadPictures() {
    if (StillLoaded()) {
        return;
    }
    Registry& r = State();
    r.lists.clear();
    r.first = engine::NO_PICTURE;
    auto& pictures = engine::Engine::Get().pictures;
    const RegisterList add = [&](const std::string& list, std::vector<engine::Picture> painted) {
        auto& ids = r.lists[list];
        // A list name handed over twice keeps only the later ids.
        ids.clear();
        for (auto& picture : painted) {
            const engine::PictureId id = pictures.Add(std::move(picture));
            if (r.first == engine::NO_PICTURE) {
                r.first = id;
                // Read the name back from the registry, because picture has already been moved
                // from.
                r.firstName = pictures.Get(id)->name;
            }
            ids.push_back(id);
        }
    };
    PaintTerrain(add);
    PaintDevices(add);
    PaintPlayer(add);
    PaintEffects(add);
    PaintBackdrop(add);
    PaintTitle(add);
    PaintUi(add);
}

// Do not hold the reference across a repaint, which clears the table.
const std::vector<engine::PictureId>& PictureList(const std::string& name) {
    static const std::vector<engine::PictureId> none;
    const auto& lists = State().lists;
    auto it = lists.find(name);
    return it == lists.end() ? none : it->second;
}

std::vector<std::string> PictureListNames() {
    std::vector<std::string> names;
    for (const auto& [name, ids] : State().lists) {
        names.push_back(name);
    }
    return names;
}

engine::PictureId FirstPicture(const std::string& name) {
    const auto& list = PictureList(name);
    return list.empty() ? engine::NO_PICTURE : list.front();
}

} // namespace content
