#pragma once
// Ref<T>: a reference to a scene object or to one of its components that reads
// as empty once the object is destroyed. Hold these, never raw pointers, to
// anything that can be destroyed.
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }

    T* Get() const { return (ptr_ != nullptr && scene_->IsAlive(id_)) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void Reset(T* target) {
        ptr_ = target;
        if (target == nullptr) return;
        GameObject& owner = OwnerOf(*target);
        scene_ = &owner.scene();
        id_ = owner.id();
    }
    static GameObject& OwnerOf(GameObject& object) { return object; }
    static GameObject& OwnerOf(Component& component) { return component.gameObject(); }

    T* ptr_ = nullptr;
    Scene* scene_ = nullptr;
    ObjectId id_;
};

}  // namespace tw
