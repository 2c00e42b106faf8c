/*
 * Places an object relative to its parent and derives its world values on demand. Local position,
 * rotation and scale are what is stored; the world matrix, its inverse, position, rotation and
 * scale are caches, each with a bit in stale_ that is cleared on recomputing. A recompute asks the
 * parent, which may recompute in turn, up to the first fresh ancestor or the root. SetParent and
 * SetSiblingIndex also keep the parent's child list in step and tell the scene.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

void Transform::NoteMoreWatches() {
    for (std::uint32_t slot : moreWatches_) notes_->Note(slot);
}

void Transform::ParentChanged() { Changed(); }

// The first slot sits in watch_ and further ones in moreWatches_. There is one notes_ for all of
// them, so each call must pass the same MoveNotes.
void Transform::Watch(MoveNotes& notes, std::uint32_t slot) {
    notes_ = &notes;
    if (watch_ == kNoWatch) {
        watch_ = slot;
    } else {
        moreWatches_.push_back(slot);
    }
}

// Refills watch_ from the extras, so extras exist only while watch_ is in use: with 4 in watch_
// and extras 7 and 9, removing 4 leaves 9 in watch_ and 7 as an extra.
void Transform::Unwatch(std::uint32_t slot) {
    if (watch_ != slot) {
        std::erase(moreWatches_, slot);
    } else if (moreWatches_.empty()) {
        watch_ = kNoWatch;
    } else {
        watch_ = moreWatches_.back();
        moreWatches_.pop_back();
    }
}

Mat4 Transform::LocalToWorld() const { return World(); }

// Translation × rotation × scale written out: the same entries as multiplying
// the three matrices, without the two products.
const Mat4& Transform::World() const {
    // A clear bit returns without looking at the parent, so a change to any ancestor must set it
    // here too.
    if ((stale_ & kMatrix) == 0) return world_;
    Mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vec4(localPosition_, 1.0f);
    world_ = parent_ != nullptr ? parent_->World() * local : local;
    stale_ &= ~kMatrix;
    return world_;
}

const Mat4& Transform::WorldInverse() const {
    if ((stale_ & kInverse) == 0) return worldInverse_;
    worldInverse_ = glm::inverse(World());
    stale_ &= ~kInverse;
    return worldInverse_;
}

Vec3 Transform::NewPosition() const {
    position_ = parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
    stale_ &= ~kPosition;
    return position_;
}

Quat Transform::NewRotation() const {
    rotation_ = parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
    stale_ &= ~kRotation;
    return rotation_;
}

// World is parent times local, hence the inverse on the left: under a parent yawed 30 degrees, a
// world yaw of 90 is stored as 60.
void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const {
    if ((stale_ & kScale) == 0) return lossyScale_;
    lossyScale_ = parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
    stale_ &= ~kScale;
    return lossyScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(World() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldInverse() * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }

// Turns +Z towards the target, without roll. A target closer than about 1e-6 keeps the old
// rotation, as there is no direction to normalise. Direction (1, 0, 0) gives yaw 90 degrees; pitch
// is negated because a positive turn about X tips +Z down.
void Transform::LookAt(Vec3 target, bool flat) {
    Vec3 dir = target - Position();
    if (flat) dir.y = 0.0f;
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    const float yaw = std::atan2(dir.x, dir.z);
    const float pitch = -std::asin(std::clamp(dir.y, -1.0f, 1.0f));
    SetRotation(glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0)));
}

void Transform::Rotate(Vec3 eulerDegrees) {
    SetLocalRotation(localRotation_ * EulerDegrees(eulerDegrees));
}

void Transform::Detach() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

// World values are read before Detach, while the old parent still defines them. Those reads fill
// the caches, so Changed must follow the new link before anything reads them again. When the world
// placement stays, a world scale of 6 under a parent of scale 2 becomes local 3.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    Detach();
    parent_ = parent;
    ++turns_;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    owner_->scene().NoteHierarchyChange(*owner_);
    Changed();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        SetLocalScale(parent_ != nullptr ? worldScale / parent_->LossyScale() : worldScale);
    }
    owner_->OnParentChanged();
}

// If the first child named like the head lacks the rest of the path, later siblings of the same
// name are tried.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C, and 99 is
// clamped to 2, the last place. Roots are left alone.
void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + SiblingIndex());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    owner_->scene().NoteHierarchyChange(*owner_);
}

}  // namespace tw
