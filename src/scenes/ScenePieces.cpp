/*
 * Creates scene objects and gives them a pose or a collider, returning a reference so that the
 * caller can go on setting them up. The overloads and the Fixed variants build on the basic
 * versions, so a change to Piece, Box or Sphere reaches them as well.
 */
#include "scenes/ScenePieces.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace tw {

// The parent is set at creation and the pose afterwards with the world setters, so position and
// yaw are not relative to the parent. The yaw is in degrees about the vertical axis.
GameObject& ScenePieces::Piece(Scene& scene, const std::string& name, const std::string& look,
                               Vec3 position, float yaw, GameObject* parent) {
    GameObject& object = scene.CreateObject(name, parent);
    object.look = look;
    object.transform().SetPosition(position);
    object.transform().SetRotation(EulerDegrees(Vec3(0.0f, yaw, 0.0f)));
    return object;
}

GameObject& ScenePieces::Piece(Scene& scene, const std::string& name, const std::string& look,
                               const SceneLayout::Pose& pose, GameObject* parent) {
    return Piece(scene, name, look, pose.position, pose.yaw, parent);
}

// Unlike Piece, this sets the position in the parent's space and leaves the rotation and look
// alone.
GameObject& ScenePieces::LocalPoint(Scene& scene, const std::string& name, Vec3 local,
                                    GameObject& parent) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition(local);
    return object;
}

BoxCollider& ScenePieces::Box(GameObject& object, Vec3 centre, Vec3 size, bool trigger) {
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.center = centre;
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

SphereCollider& ScenePieces::Sphere(GameObject& object, Vec3 centre, float radius, bool trigger) {
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    sphere.center = centre;
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
}

// The static flag is set right after the collider is added, before the caller gets the reference.
BoxCollider& ScenePieces::FixedBox(GameObject& object, Vec3 centre, Vec3 size, bool trigger) {
    BoxCollider& box = Box(object, centre, size, trigger);
    box.isStatic = true;
    return box;
}

SphereCollider& ScenePieces::FixedSphere(GameObject& object, Vec3 centre, float radius,
                                         bool trigger) {
    SphereCollider& sphere = Sphere(object, centre, radius, trigger);
    sphere.isStatic = true;
    return sphere;
}

}  // namespace tw
