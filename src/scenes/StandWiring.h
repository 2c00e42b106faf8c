#pragma once
// Gives a stand object its kind's controller and binds the controller's
// fields to the stand's parts (named children, see data/scene/stands.json).
// One function per kind: a new kind is one more case here.
#include "platform/scene/Scene.h"

namespace tw {

class CarProd_Spawner;
class CarModels;
class ClipSet;
class GameObject;
struct SceneLayout;

class StandWiring {
public:
    // The press of line `line` (producer 0) with its spawner.
    static void Press(GameObject& stand, int line, const SceneLayout& layout,
                      CarProd_Spawner& spawner);
    // Kinds 1 to 8: the kind's controller driven by the stand's animator.
    // `carModels` null: the game's table, read on first use.
    static void Animated(GameObject& stand, int kind, int line,
                         std::shared_ptr<const ClipSet> clips,
                         std::shared_ptr<const CarModels> carModels = nullptr);
};

}  // namespace tw
