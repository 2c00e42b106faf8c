/*
 * Makes the templates for workers, car bodies and emojis. Each method returns a function that
 * later equips an empty root object with its tag, look, collider and components as needed. The
 * numbers are copied out of the layout data into the lambda, so a template can outlive the data it
 * was made from.
 */
#include "scenes/SceneTemplates.h"

#include "factory/CarProd_Controller.h"
#include "factory/F_Worker.h"
#include "platform/nav/NavAgent.h"
#include "scenes/ScenePieces.h"

namespace tw {

Template SceneTemplates::Worker(const SceneLayout::Templates& data, bool golden) {
    const float radius = data.workerColliderRadius;
    const Vec3 centre = data.workerColliderCentre;
    return [golden, radius, centre](GameObject& root) {
        root.SetTag("worker");
        ScenePieces::Sphere(root, centre, radius, false);
        // The look goes on this child and not on the root. It has to stay the first child created,
        // because stations measure to that one.
        GameObject& body = root.scene().CreateObject("Body", &root);
        body.look = golden ? "worker_golden" : "worker";
        NavAgent& agent = root.AddComponent<NavAgent>();
        agent.speed = 1.4f;
        F_Worker& worker = root.AddComponent<F_Worker>();
        // The worker is handed the agent on its own root, so the agent must be added first.
        worker.agent = agent;
        worker.golden = golden;
    };
}

Template SceneTemplates::CarBody(const SceneLayout::Templates& data) {
    const float speedRotate = data.speedRotate;
    const float radius = data.bodyColliderRadius;
    const Vec3 centre = data.bodyColliderCentre;
    return [speedRotate, radius, centre](GameObject& root) {
        root.SetTag("car_prod");
        root.look = "car_body";
        ScenePieces::Sphere(root, centre, radius, false);
        CarProd_Controller& body = root.AddComponent<CarProd_Controller>();
        body.speedRotate = speedRotate;
    };
}

Template SceneTemplates::Emoji(const std::string& kind) {
    // Joined once here, so each emoji made from the template only copies the finished name.
    const std::string look = "emoji_" + kind;
    return [look](GameObject& root) { root.look = look; };
}

}  // namespace tw
