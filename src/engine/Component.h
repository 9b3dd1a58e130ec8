#pragma once
// Components hang off a SceneObject; Behaviours are the ones the engine calls every frame.

namespace engine {

class SceneObject;

class Component {
public:
    virtual ~Component() = default;
    SceneObject* gameObject = nullptr;
};

// The engine's hooks. Awake runs when the component is added, Start before its first Update,
// Update once per fixed step; OnFocus when the application gains or loses focus.
class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

    bool enabled = true;
    bool started = false;
};

} // namespace engine
