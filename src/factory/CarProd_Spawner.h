#pragma once
// Makes the car bodies of producer 0's lines, copies of the body template.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace tw {

class Animator;
class CarProd_Controller;

class CarProd_Spawner : public Component {
public:
    Ref<GameObject> inst_transform;  // where bodies appear; the spawner itself if unset
    Template carProd_template;       // BuildBody when unset
    Ref<Animator> animator;
    std::string mesh_standard = "spawner";
    std::string mesh_gold = "spawner_gold";

    // The least a body needs: the tag, the look and its controller.
    static void BuildBody(GameObject& root);

    // A new body bound to line `_idx` of producer 0, unrotated.
    CarProd_Controller& InstantiateCarProd(int _idx);
    void ChangeTruckTex();

    void Start() override;
};

}  // namespace tw
