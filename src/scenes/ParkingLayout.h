#pragma once
// The parking lot of MainScene as read from data/scene/parking.json: the road
// graph, the 49 parking targets (48 surface places, then the ground entrance),
// the 20 rows with the scenery of closed rows, the sign, barriers, volumes and
// car models. Metres, y up; volumes are centre and half extents in the frame
// of their object. Plain data; ParkingLayoutReader checks it at load.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tw {

class ClipSet;

struct ParkingLayout {
    struct Node {
        std::string name;
        Vec3 position{0.0f};
        std::vector<std::string> next;  // directed edges, by name
    };
    struct Piece {
        std::string look;
        Vec3 position{0.0f};
        float yaw = 0.0f;
    };
    struct Volume {
        Vec3 centre{0.0f};
        Vec3 halfExtents{0.5f};
    };
    struct Sign {
        Piece piece;
        std::vector<Vec3> positions;  // [level], up to the last level that moves it
        Vec3 tapHalfExtents{0.5f};
    };
    struct EntryBarrier {
        Piece piece;
        float entryTime = 0.0f;
        Volume volume;
        Vec3 progressRing{0.0f}, expressIcon{0.0f};  // local
    };
    struct ExitBarrier {
        Piece piece;
        float timer = 0.0f;
        Volume volume;
    };
    struct CarModel {
        std::string look;
        Vec3 size{1.0f};  // the body: width, height, length; origin at the middle of its floor
        float speedRotate = 0.0f;
        Vec3 workerSpawner{0.0f}, rayPoint{0.0f};  // local
    };

    std::vector<Node> waypoints;
    std::string creationNode, entryNode, exitNode, groundExitNode;
    std::vector<std::string> places;
    std::vector<Piece> rows;
    std::vector<std::optional<Piece>> scenery;  // [row], shown while the row is closed
    Sign sign;
    EntryBarrier entryBarrier;
    ExitBarrier exitBarrier;
    Volume creationVolume, removalVolume, groundExitVolume;
    int carLayer = 0;
    std::vector<std::string> carColours;  // "#RRGGBB"
    std::vector<CarModel> carModels;
    std::shared_ptr<const ClipSet> barrierClips, carClips;
};

}  // namespace tw
