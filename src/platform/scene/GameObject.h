#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/Transform.h"

namespace tw {

class Scene;

// Something in the scene: a name, a tag, a layer, an active flag, a transform
// and components. Created and destroyed only through its Scene.
class GameObject {
public:
    GameObject(Scene& scene, ObjectId id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    int layer = 0;
    // What the client draws for this object ("" draws nothing).
    std::string look;
    // Colour for the look's paintable parts (car paint); alpha 0 keeps the look's own.
    Vec4 tint{0.0f};
    // Share of a filling look that shows, 0..1 (progress rings).
    float lookFill = 1.0f;

    ObjectId id() const { return id_; }
    // Rises with every object the scene makes: the order Scene::ForEachObject lists them in.
    std::uint64_t creationIndex() const { return creationIndex_; }
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    const std::string& tag() const { return tag_; }
    // The scene keeps its objects listed by tag, so tags change only here.
    void SetTag(std::string tag);
    bool CompareTag(const std::string& t) const { return tag_ == t; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Called by Transform when this object moved under another parent.
    void OnParentChanged();

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component, int executionOrder, bool wantsUpdate);
    // Brings components in line with activeInHierarchy, recursively.
    void RefreshActivity();

    Scene* scene_;
    std::string tag_;
    ObjectId id_;
    std::uint64_t creationIndex_ = 0;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; }) {
        return T::ExecutionOrder;
    } else {
        return 0;
    }
}
template <class T>
constexpr bool OverridesUpdate() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
}
template <class T>
constexpr bool OverridesTriggerStay() {
    return !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    ref.wantsTriggerStay_ = detail::OverridesTriggerStay<T>();
    Attach(std::move(component), detail::ExecutionOrderOf<T>(), detail::OverridesUpdate<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_.Children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    for (const Transform* child : transform_.Children()) {
        child->gameObject().GetComponentsInChildren(out);
    }
}

}  // namespace tw
