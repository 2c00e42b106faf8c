#include "scenes/SceneTemplates.h"

#include "factory/CarProd_Controller.h"
#include "factory/F_Worker.h"
#include "platform/nav/NavAgent.h"

namespace tw {

Template SceneTemplates::Worker(const SceneLayout::Templates& data, bool golden) {
    static_cast<void>(data);
    return [golden](GameObject& root) {
        root.tag = "worker";
        GameObject& body = root.scene().CreateObject("Body", &root);
        body.look = golden ? "worker_golden" : "worker";
        NavAgent& agent = root.AddComponent<NavAgent>();
        agent.speed = 1.4f;
        F_Worker& worker = root.AddComponent<F_Worker>();
        worker.agent = agent;
        worker.golden = golden;
    };
}

Template SceneTemplates::CarBody(const SceneLayout::Templates& data) {
    const float speedRotate = data.speedRotate;
    return [speedRotate](GameObject& root) {
        root.tag = "car_prod";
        root.look = "car_body";
        CarProd_Controller& body = root.AddComponent<CarProd_Controller>();
        body.speedRotate = speedRotate;
    };
}

Template SceneTemplates::Emoji(const std::string& kind) {
    const std::string look = "emoji_" + kind;
    return [look](GameObject& root) { root.look = look; };
}

}  // namespace tw
