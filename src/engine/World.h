#pragma once
// The objects of the loaded scene and the scene registry. Creation order is update order;
// destroys and scene switches are deferred to the end of the frame, so a walk over objects
// or lists never meets a freed object.

#include "engine/Component.h"
#include "engine/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);

    // Adds a component; a Behaviour gets its Awake at once (as the engine calls it on creation).
    template <class T, class... Args> T* AddComponent(SceneObject* obj, Args&&... args) {
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        raw->gameObject = obj;
        obj->components.push_back(std::move(comp));
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            behaviours.push_back(raw);
            // Whatever Awake asks for (a destroy of this very object, a scene load) waits for the
            // end of the frame, so the pointer handed back stays valid until then.
            ++frameDepth;
            raw->Awake();
            --frameDepth;
        }
        return raw;
    }

    // Marks the object and its children; they are freed at the end of the frame, handler,
    // Awake or scene build now running (so no walk meets a freed object), or at once when
    // nothing is running.
    void Destroy(SceneObject* obj);
    void DontDestroyOnLoad(SceneObject* obj);

    // First active object of that name, as a scene search would find it.
    SceneObject* Find(const std::string& name) const;
    // Also inactive objects: the scene keeps references to hidden panels.
    SceneObject* FindIncludingInactive(const std::string& name) const;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes.count(name) != 0; }
    // Takes effect at the end of the current frame (or at once when no frame, handler or scene
    // build is running). An unregistered name is refused with an error-log line.
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene; }
    int SceneLoadCount() const { return sceneLoads; }

    // One fixed step of the behaviours: Start for the new ones, then Update in creation order,
    // then the deferred destroys and the scene switch.
    void Step();
    // Runs Start on every behaviour that has not started yet (those it creates included), so a
    // freshly loaded scene can be inspected as it stands before its first frame.
    void StartPending();
    // Deferred work only (destroys, scene switch); used after handlers run between frames.
    void EndFrame();
    void NotifyFocus(bool hasFocus);

    // Runs a handler between frames (a widget click, an ad event) as a frame would: the
    // destroys and scene loads it asks for wait until it has returned, then run.
    template <class F> void RunHandler(F&& handler) {
        ++frameDepth;
        try {
            handler();
        } catch (...) {
            --frameDepth;
            throw;
        }
        --frameDepth;
        if (frameDepth == 0) {
            EndFrame();
        }
    }

    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }
    std::size_t ObjectCount() const { return objects.size(); }
    bool InFrame() const { return frameDepth > 0; }

private:
    void FlushDestroys();
    void SwitchSceneIfRequested();
    void DoLoadScene(const std::string& name);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Behaviour*> behaviours;
    std::map<std::string, SceneBuilder> scenes;
    std::string activeScene;
    std::string requestedScene;
    bool sceneRequested = false;
    bool destroysPending = false;
    int frameDepth = 0; // frames, handlers, Awake calls and scene builds now running
    int sceneLoads = 0;
};

} // namespace engine
