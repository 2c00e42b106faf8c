#pragma once
// Small helpers the scene builders share to place objects: a named object at
// a world pose under an optional parent, with a look, tag and active flag.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Scene.h"
#include "scenes/SceneLayout.h"

namespace tw {

class BoxCollider;
class SphereCollider;

class ScenePieces {
public:
    // A visible (or, with look "", invisible) object at a world position and yaw.
    static GameObject& Piece(Scene& scene, const std::string& name, const std::string& look,
                             Vec3 position, float yaw = 0.0f, GameObject* parent = nullptr);
    static GameObject& Piece(Scene& scene, const std::string& name, const std::string& look,
                             const SceneLayout::Pose& pose, GameObject* parent = nullptr);
    // An invisible point at a local position under the parent.
    static GameObject& LocalPoint(Scene& scene, const std::string& name, Vec3 local,
                                  GameObject& parent);
    // Colliders in the object's own space. Volumes that watch for workers or
    // bodies are triggers; workers, bodies and tap volumes are solid, so they
    // never report contacts among themselves.
    static BoxCollider& Box(GameObject& object, Vec3 centre, Vec3 size, bool trigger);
    static SphereCollider& Sphere(GameObject& object, Vec3 centre, float radius, bool trigger);
    // The same for objects that never move once built (stands, belts, booths,
    // buildings, floor points): physics reads their pose once, not every frame.
    static BoxCollider& FixedBox(GameObject& object, Vec3 centre, Vec3 size, bool trigger);
    static SphereCollider& FixedSphere(GameObject& object, Vec3 centre, float radius, bool trigger);
    // A world position at y = 0, where workers walk.
    static Vec3 Ground(Vec3 position) { return Vec3(position.x, 0.0f, position.z); }
};

}  // namespace tw
