// The road of data/scene/parking.json as the cars search it: every trip a car
// makes has a route, and it ends where the car wants to be.
#include <string>

#include "ParkingTestLot.h"

namespace tw {
namespace {

class ParkingRoadTest : public ParkingTestLot {
protected:
    void SetUp() override {
        Build();
        Run(kFrame);
        probe = &scene.Instantiate(lot->carTemplates.front(), "Probe", Vec3(0.0f))
                     .GetComponent<PathManager>()
                     ->gameObject();
    }

    // The route's last point when a car at `from` heads for `to`; none when empty.
    std::optional<Vec3> RouteEnd(Vec3 from, Vec3 to) {
        probe->transform().SetPosition(from);
        PathManager& path = *probe->GetComponent<PathManager>();
        path.NavigateTo(to);
        if (path.currentPath.empty()) return std::nullopt;
        return path.currentPath.front();
    }

    GameObject* probe = nullptr;
};

TEST_F(ParkingRoadTest, EveryTripOfACarHasARoute) {
    struct Trip {
        std::string what;
        Vec3 from, to;
    };
    std::vector<Trip> trips = {
        {"creation point to the barrier", lot->PositionOf(lot->node_0),
         lot->PositionOf(lot->node_enter)},
        {"ground exit out", lot->PositionOf(lot->node_ground_exit),
         lot->PositionOf(lot->node_exit)},
    };
    for (std::size_t i = 0; i < lot->places.size(); ++i) {
        const Vec3 place = lot->PositionOf(lot->places[i]);
        trips.push_back(
            {"barrier to place " + std::to_string(i), lot->PositionOf(lot->node_enter), place});
        if (i < Parking_Controller::kSurfacePlaces) {
            trips.push_back(
                {"out of place " + std::to_string(i), place, lot->PositionOf(lot->node_exit)});
        }
    }
    for (const Trip& trip : trips) {
        const std::optional<Vec3> end = RouteEnd(trip.from, trip.to);
        EXPECT_EQ(end, std::optional<Vec3>(trip.to)) << trip.what;
    }
}

}  // namespace
}  // namespace tw
