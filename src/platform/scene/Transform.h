#pragma once
// Position, rotation and scale of a scene object relative to its parent, and
// the parent/children hierarchy. World values are computed from the chain of
// parents on demand.
//
// Watching: a collider asks its transform to tell the physics world whenever
// its world pose may have changed (its own values, an ancestor's, or its
// parent). Every setter marks the transform and its subtree; marking stops at
// a transform already marked, which is sound because a mark is cleared only
// by reading the pose through PoseRead, which clears the ancestors' too: a
// marked transform always has marked descendants and already told its watchers.
#include <cstdint>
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

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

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

    // The physics world's slot `slot` is told (PhysicsWorld::NoteMoved) when
    // this transform's world pose may have changed, until Unwatch.
    void Watch(std::uint32_t slot);
    void Unwatch(std::uint32_t slot);
    // The physics world read the pose: later changes are reported again.
    void PoseRead();

private:
    void Detach();
    void Changed();

    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1.0f};
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<std::uint32_t> watchers_;
    bool poseChanged_ = true;  // since the physics world last read the pose
};

}  // namespace tw
