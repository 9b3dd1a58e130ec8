#pragma once
// A named object of a scene: a transform, a place in a parent/child tree, and the components
// attached to it. Objects are owned by the World and destroyed only at the end of a frame.

#include "engine/Component.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class SceneObject {
public:
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    Transform transform;
    bool active = true;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;

    // Shown only when it and every ancestor are active.
    bool ActiveInHierarchy() const;
    void SetActive(bool value) { active = value; }

    // Position in the world: local positions summed up the parent chain.
    Vec3 WorldPosition() const;
    void SetParent(SceneObject* newParent);
    SceneObject* FindChild(const std::string& childName) const;

    template <class T> T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (auto* child : children) {
            if (auto* t = child->GetComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    std::vector<std::unique_ptr<Component>> components;
    World* world = nullptr;
    bool pendingDestroy = false;
    bool surviveLoad = false;

public:
    bool IsPendingDestroy() const { return pendingDestroy; }
    // Marked itself or hangs under a marked object: a hierarchy survives as a whole.
    bool SurvivesLoad() const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent) {
            if (o->surviveLoad) {
                return true;
            }
        }
        return false;
    }
    World* GetWorld() const { return world; }
};

} // namespace engine
