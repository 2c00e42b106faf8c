#pragma once
// Position, rotation and scale of a scene object relative to its parent, and
// the parent/children hierarchy.
//
// World values are computed from the chain of parents when first asked for
// and kept until this transform, an ancestor or the parent changes; they are
// the very numbers the chain gives, so caching changes no result.
//
// A setter given the value already held (bit for bit) changes nothing and
// tells nobody.
//
// Watching: a collider asks its transform to tell the physics world whenever
// its world pose may have changed. Every setter marks the transform and its
// subtree (stale caches, pose changed); marking stops at a transform already
// wholly marked. That is sound because a mark is cleared only by computing a
// value from the whole chain of parents (or by PoseRead, which clears the
// ancestors' pose marks too), so a wholly marked transform has wholly marked
// descendants, and those have told their watchers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/MoveNotes.h"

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
    void SetLocalPosition(Vec3 position) {
        if (IdenticalBits(position, localPosition_)) return;
        localPosition_ = position;
        Changed();
    }
    void SetLocalRotation(Quat rotation) {
        if (IdenticalBits(rotation, localRotation_)) return;
        localRotation_ = rotation;
        ++turns_;
        Changed();
    }
    void SetLocalScale(Vec3 scale) {
        if (IdenticalBits(scale, localScale_)) return;
        localScale_ = scale;
        ++turns_;
        Changed();
    }
    // Counts changes of the local rotation, the local scale and the parent:
    // while it holds, a parentless transform has only slid.
    std::uint32_t turns() const { return turns_; }

    GameObject& gameObject() const { return *owner_; }

    // A top-level transform's world position is its local one: no cache to check.
    Vec3 Position() const {
        if (parent_ == nullptr) return localPosition_;
        if ((stale_ & kPosition) != 0) NewPosition();
        return position_;
    }
    void SetPosition(Vec3 world) {
        SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
    }
    Quat Rotation() const { return (stale_ & kRotation) == 0 ? rotation_ : NewRotation(); }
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

    // `slot` is noted in `notes` when this transform's world pose may have
    // changed, until Unwatch. A transform is watched by one scene's world only.
    void Watch(MoveNotes& notes, std::uint32_t slot);
    void Unwatch(std::uint32_t slot);
    // The physics world read the pose: later changes are reported again.
    void PoseRead() {
        for (Transform* t = this; t != nullptr && t->poseChanged_; t = t->parent_) {
            t->poseChanged_ = false;
        }
    }

private:
    // Which cached world values are out of date.
    enum Stale : std::uint8_t {
        kMatrix = 1,
        kInverse = 2,
        kPosition = 4,
        kRotation = 8,
        kScale = 16,
        kAll = 31,
    };

    static constexpr std::uint32_t kNoWatch = ~0u;

    void Detach();
    // Inline: a walker's move costs a few stores; a child not yet marked and
    // further watchers take a call.
    void Changed() {
        if (WhollyMarked()) return;
        poseChanged_ = true;
        stale_ = kAll;
        if (watch_ != kNoWatch) notes_->Note(watch_);
        if (!moreWatches_.empty()) NoteMoreWatches();
        for (Transform* child : children_) {
            if (!child->WhollyMarked()) child->ParentChanged();
        }
    }
    void NoteMoreWatches();
    void ParentChanged();
    bool WhollyMarked() const { return poseChanged_ && stale_ == kAll; }
    const Mat4& World() const;
    Vec3 NewPosition() const;
    Quat NewRotation() const;
    const Mat4& WorldInverse() const;

    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1.0f};
    std::uint32_t turns_ = 0;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    MoveNotes* notes_ = nullptr;  // of the watchers
    std::uint32_t watch_ = kNoWatch;
    std::vector<std::uint32_t> moreWatches_;  // a second collider on the object, and on
    mutable Mat4 world_{1.0f};
    mutable Mat4 worldInverse_{1.0f};
    mutable Quat rotation_ = kIdentityRotation;
    mutable Vec3 position_{0.0f};
    mutable Vec3 lossyScale_{1.0f};
    mutable std::uint8_t stale_ = kAll;
    bool poseChanged_ = true;  // since the physics world last read the pose
};

}  // namespace tw
