#pragma once
// Position, rotation and scale of a scene object relative to its parent, and
// the parent/children hierarchy. World values are computed from the chain of
// parents on demand; the hierarchy is shallow, so nothing is cached.
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tw {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition{0.0f};
    Quat localRotation = kIdentityRotation;
    Vec3 localScale{1.0f};

    GameObject& gameObject() const { return *owner_; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 LossyScale() const;

    Mat4 LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;

    Vec3 Forward() const { return TransformDirection(Vec3(0, 0, 1)); }
    Vec3 Right() const { return TransformDirection(Vec3(1, 0, 0)); }
    Vec3 Up() const { return TransformDirection(Vec3(0, 1, 0)); }
    // Turns so that Forward points at `target` (around the world up axis only
    // when `flat`).
    void LookAt(Vec3 target, bool flat = false);
    void Rotate(Vec3 eulerDegrees);

    Transform* Parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
    // A direct child by name, or a path such as "Arm/Hook"; null when absent.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    void Detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace tw
