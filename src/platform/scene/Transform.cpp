#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

// Translation × rotation × scale written out: the same entries as multiplying
// the three matrices, without the two products.
Mat4 Transform::LocalToWorld() const {
    Mat4 local = glm::mat4_cast(localRotation);
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = Vec4(localPosition, 1.0f);
    return parent_ != nullptr ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    localRotation = parent_ != nullptr ? glm::inverse(parent_->Rotation()) * world : world;
}

Vec3 Transform::LossyScale() const {
    return parent_ != nullptr ? parent_->LossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(LocalToWorld()) * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }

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
    localRotation = localRotation * EulerDegrees(eulerDegrees);
}

void Transform::Detach() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    Detach();
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    owner_->scene().NoteHierarchyChange();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        localScale = parent_ != nullptr ? worldScale / parent_->LossyScale() : worldScale;
    }
    owner_->OnParentChanged();
}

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

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + SiblingIndex());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    owner_->scene().NoteHierarchyChange();
}

}  // namespace tw
