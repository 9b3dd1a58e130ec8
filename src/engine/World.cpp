#include "engine/World.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

World::~World() {
    behaviours.clear();
    objects.clear();
}

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
    objects.push_back(std::make_unique<SceneObject>(name));
    SceneObject* obj = objects.back().get();
    obj->world = this;
    if (parent != nullptr) {
        obj->SetParent(parent);
    }
    return obj;
}

void World::Destroy(SceneObject* obj) {
    if (obj == nullptr || obj->pendingDestroy) {
        return;
    }
    std::vector<SceneObject*> stack{obj};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->pendingDestroy = true;
        stack.insert(stack.end(), o->children.begin(), o->children.end());
    }
    destroysPending = true;
    // With nothing running (no frame, handler, Awake or scene build) nobody can hold the
    // object, so it goes at once; the whole subtree is marked first, then freed in one pass.
    if (frameDepth == 0) {
        FlushDestroys();
    }
}

void World::DontDestroyOnLoad(SceneObject* obj) {
    if (obj == nullptr) {
        return;
    }
    for (SceneObject* o = obj; o != nullptr; o = o->parent) {
        o->surviveLoad = true;
    }
    std::vector<SceneObject*> stack(obj->children.begin(), obj->children.end());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->surviveLoad = true;
        stack.insert(stack.end(), o->children.begin(), o->children.end());
    }
}

SceneObject* World::Find(const std::string& name) const {
    for (const auto& o : objects) {
        if (!o->pendingDestroy && o->name == name && o->ActiveInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

SceneObject* World::FindIncludingInactive(const std::string& name) const {
    for (const auto& o : objects) {
        if (!o->pendingDestroy && o->name == name) {
            return o.get();
        }
    }
    return nullptr;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes[name] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        // Tearing the scene down for a name nobody registered would leave an empty screen.
        Engine::Get().platform.ErrorLog("no scene named \"" + name + "\"; load ignored");
        return;
    }
    requestedScene = name;
    sceneRequested = true;
    if (frameDepth == 0) {
        SwitchSceneIfRequested();
    }
}

void World::Step() {
    ++frameDepth;
    // Snapshot: behaviours created during this step first run in the next one.
    const std::size_t n = behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b == nullptr || !b->enabled || b->gameObject->pendingDestroy ||
            !b->gameObject->ActiveInHierarchy()) {
            continue;
        }
        if (!b->started) {
            b->started = true;
            b->Start();
            if (b->gameObject->pendingDestroy) {
                continue;
            }
        }
        // A load requested mid-frame still lets the rest of this frame run, as the engine does.
        b->Update();
    }
    --frameDepth;
    if (frameDepth == 0) {
        EndFrame();
    }
}

void World::StartPending() {
    // As in a frame: a Start that loads a scene or destroys must not free what the loop holds.
    RunHandler([&] {
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            Behaviour* b = behaviours[i];
            if (b == nullptr || b->started || !b->enabled || b->gameObject->pendingDestroy ||
                !b->gameObject->ActiveInHierarchy()) {
                continue;
            }
            b->started = true;
            b->Start();
        }
    });
}

void World::EndFrame() {
    FlushDestroys();
    SwitchSceneIfRequested();
}

void World::NotifyFocus(bool hasFocus) {
    RunHandler([&] {
        const std::size_t n = behaviours.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours[i];
            if (b != nullptr && !b->gameObject->pendingDestroy) {
                b->OnFocus(hasFocus);
            }
        }
    });
}

void World::FlushDestroys() {
    if (!destroysPending) {
        return;
    }
    destroysPending = false;
    behaviours.erase(std::remove_if(behaviours.begin(), behaviours.end(),
                                    [](Behaviour* b) { return b->gameObject->pendingDestroy; }),
                     behaviours.end());
    for (const auto& o : objects) {
        if (o->parent == nullptr) {
            continue;
        }
        if (o->pendingDestroy && !o->parent->pendingDestroy) {
            o->SetParent(nullptr);
        } else if (!o->pendingDestroy && o->parent->pendingDestroy) {
            // A survivor under a dropped parent becomes a root rather than keep a freed parent.
            o->parent = nullptr;
        }
    }
    objects.erase(
        std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return o->pendingDestroy; }),
        objects.end());
}

void World::SwitchSceneIfRequested() {
    while (sceneRequested) {
        sceneRequested = false;
        DoLoadScene(requestedScene);
        FlushDestroys();
    }
}

void World::DoLoadScene(const std::string& name) {
    for (const auto& o : objects) {
        if (!o->SurvivesLoad()) {
            o->pendingDestroy = true;
            destroysPending = true;
        }
    }
    FlushDestroys();
    activeScene = name;
    ++sceneLoads;
    auto it = scenes.find(name);
    if (it != scenes.end()) {
        // A load or destroy asked for while building waits until the build is done.
        ++frameDepth;
        it->second(*this);
        --frameDepth;
    }
}

} // namespace engine
