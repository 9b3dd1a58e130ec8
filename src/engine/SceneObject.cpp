/*
 * Answers questions about the object tree by walking up the parents for activity and position, and
 * down the children for names.
 */
#include "engine/SceneObject.h"

#include <algorithm>

namespace engine {

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent) {
        if (!o->active) {
            return false;
        }
    }
    return true;
}

Vec3 SceneObject::WorldPosition() const {
    Vec3 p = transform.position;
    for (const SceneObject* o = parent; o != nullptr; o = o->parent) {
        p.x += o->transform.position.x;
        p.y += o->transform.position.y;
        p.z += o->transform.position.z;
    }
    return p;
}

// The local position is kept, so the object shifts in the world with its new parent. newParent
// must not be this object or one below it, or the upward walks never end.
void SceneObject::SetParent(SceneObject* newParent) {
    if (parent != nullptr) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent = newParent;
    if (parent != nullptr) {
        parent->children.push_back(this);
    }
}

// Depth first: an earlier child's whole subtree is searched before the next sibling, inactive
// objects included.
SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (auto* child : children) {
        if (child->name == childName) {
            return child;
        }
        if (auto* found = child->FindChild(childName)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
