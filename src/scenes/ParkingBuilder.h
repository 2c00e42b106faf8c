#pragma once
// Builds the parking lot of MainScene from its layout: the road graph, the
// places, rows and the scenery of closed rows, the sign, both barriers, the
// creation, removal and ground-exit volumes, and the car templates. Needs the
// worker transporter (its ground exit point) to be built first.
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "scenes/ParkingLayout.h"

namespace tw {

class Parking_Controller;

class ParkingBuilder {
public:
    ParkingBuilder(Scene& scene, const ParkingLayout& layout) : scene_(scene), layout_(layout) {}

    Parking_Controller& Build();
    // A car of the given model: tagged "car_worker" on the car layer, its first
    // child the painted body.
    static Template Car(const ParkingLayout& layout, const ParkingLayout::CarModel& model);

private:
    void BuildRoad(GameObject& root);
    void BuildRows(Parking_Controller& lot, GameObject& root);
    void BuildSign(Parking_Controller& lot, GameObject& root);
    void BuildBarriers(Parking_Controller& lot, GameObject& root);
    void BuildVolumes(Parking_Controller& lot, GameObject& root);
    GameObject& Node(const std::string& name) const;

    Scene& scene_;
    const ParkingLayout& layout_;
    std::vector<Ref<GameObject>> nodes_;  // in the order of layout_.waypoints
};

}  // namespace tw
