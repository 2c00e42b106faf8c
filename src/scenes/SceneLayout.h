#pragma once
// The layout of MainScene as read from data/scene/*.json: every place, preset
// point and size the builder needs, in metres with y up. Plain data; see
// SceneLayoutReader for the checks made at load and data/scene/README.md for
// the picture of the hall.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tw {

struct SceneLayout {
    static constexpr int kProducers = 9;
    static constexpr int kLines = 4;
    static constexpr int kBooths = 5;
    static constexpr int kRestAreas = 4;
    static constexpr int kMachines = 4;
    static constexpr int kSceneryElements = 4;
    static constexpr int kSellerLabelAnchors = 4;

    struct Pose {
        Vec3 position{0.0f};
        float yaw = 0.0f;  // degrees about y
    };
    struct Placement {
        Vec3 position{0.0f};
        Vec3 scale{1.0f};
    };
    struct Box {  // centre and half extents in the owner's frame, turned by yaw
        Vec3 centre{0.0f};
        Vec3 halfExtents{0.5f};
        float yaw = 0.0f;
    };
    struct NamedPlacement {
        std::string name;  // presets: the map controller's field, e.g. "tr_corner_BL_1"
        Placement placement;
    };
    struct Wall {
        std::string name;     // the map controller's field, e.g. "wall_back"
        Vec3 rotation{0.0f};  // Euler degrees; local y runs along the wall, local z up
    };
    struct Scenery {
        std::string look;
        Pose pose;
    };
    struct Door {
        std::string name;
        Pose pose;
        float speed = 1.0f;
        Vec3 volumeHalfExtents{1.0f};
        Vec3 leftClosed{0.0f}, leftOpen{0.0f}, rightClosed{0.0f}, rightOpen{0.0f};
    };
    struct Hall {
        std::vector<Wall> walls;  // the initial hall step places and sizes them
        float wallHeight = 0.0f;
        std::vector<NamedPlacement> walkways;  // before any hall step moves them
        std::vector<NamedPlacement> presets;
        Vec3 officeBubble{0.0f};
        Vec3 officeTapHalfExtents{1.0f};
        std::vector<Scenery> scenery;
        std::vector<Door> doors;
    };

    struct Line {
        Pose workSpot;  // the queue runs against its forward direction
        Pose stand;     // origin on the belt centre line; +z the direction of travel
        Vec3 progressRing{0.0f};
        Vec3 expressIcon{0.0f};
        Vec3 spawner{0.0f};  // producer 0 only: where the line's bodies appear
    };
    struct Producer {
        std::string name;
        Vec3 buildingPosition{0.0f};
        Vec2 buildingSize{1.0f};  // x, z of the floor plate
        std::array<Line, kLines> lines;
    };
    struct Segment {
        std::string name;
        int producer = 0;  // shown with this producer
        int line = -1;     // >= 0: the feeder of that line of producer 0, shown with its stand
        Vec3 start{0.0f}, end{0.0f};
        Vec2 margins{0.0f};  // trigger volume reaches this far before the start / past the end
    };

    struct StandPart {
        std::string name;
        std::string parent;  // empty: child of the stand itself
        Vec3 position{0.0f};
        std::string look;  // empty for points that only mark a place
    };
    struct Press {
        Vec3 triggerHalfExtents{0.5f};
        Box footprint;
        float moveProdSpeed = 0.0f, movePressSpeed = 0.0f, movePressBackFrontSpeed = 0.0f;
        Vec3 pos_0{0.0f}, pos_1{0.0f};
        Vec3 press_pos_0{0.0f}, press_pos_1{0.0f};
        Vec3 press_front_pos_0{0.0f}, press_front_pos_1{0.0f};
        Vec3 press_back_pos_0{0.0f}, press_back_pos_1{0.0f};
        Vec3 spawnerInst{0.0f};
    };
    struct Stands {
        Vec3 triggerCentre{0.0f};
        Vec3 triggerHalfExtents{0.5f};
        Box footprint;
        Press press;
        std::array<std::vector<StandPart>, kProducers> parts;  // [kind]; kind 0 has the press
    };

    struct Seller {
        std::array<Pose, kProducers> places;                 // carProdSeller_targets
        std::array<Vec3, kSellerLabelAnchors> labelAnchors;  // carProdSeller_textTargets, local
        int valueLabels = 0;
        Vec3 valueLabelOffset{0.0f};
        Vec3 triggerCentre{0.0f}, triggerHalfExtents{0.5f};
        Vec3 conveyorStart{0.0f}, conveyorEnd{0.0f};
        Vec3 mesh{0.0f}, fan{0.0f};
    };

    struct Booth {
        Pose pose;
        Pose line;  // lineTransform: the queue runs along its forward direction
        Vec3 cabin{0.0f}, sign{0.0f}, closed{0.0f};
        Vec3 progressRing{0.0f}, expressIcon{0.0f};
    };
    struct Booths {
        Vec3 cabinHalfExtents{0.5f};
        Vec3 tapHalfExtents{0.5f};
        std::array<Booth, kBooths> entrances;
        std::array<Booth, kBooths> departures;
    };

    struct RestArea {
        Vec3 position{0.0f};
        Vec3 marker{0.0f};
        Vec3 tapHalfExtents{1.0f};
        std::array<Pose, kMachines> machines;
        std::array<Pose, kMachines> spots;  // linesTransforms
        std::array<Vec3, kMachines> progressRings;
    };
    struct RestAreas {
        Vec3 machineHalfExtents{0.5f};
        std::array<RestArea, kRestAreas> areas;
    };

    struct Points {
        std::array<std::vector<Vec3>, 4> workers_idlepoint;
        std::array<std::vector<Vec3>, 4> workers_staypoint;
        Vec3 parkingStartPoint{0.0f}, exitsPoint{0.0f};
        Vec3 parking_ground_exit{0.0f}, parking_bonus_entry{0.0f}, parking_bonus_exit{0.0f};
        Vec3 spawnPos_gold{0.0f};
        float triggerRadius =
            0.5f;  // of the volumes at the parking start, exits point, ground exit
        float triggerHeight = 0.5f;
    };

    struct Nav {
        Vec2 boundsMin{0.0f}, boundsMax{0.0f};
        float cellSize = 0.25f;
        float agentRadius = 0.3f;
        std::vector<Box> walkable;
        std::vector<Box> obstacles;
        float beltHalfWidth = 0.5f;
        float overheadHeight = 2.0f;  // belts at least this high leave the floor free
    };

    struct Belts {
        float volumeHalfWidth = 0.5f;
        float volumeBelow = 0.3f;  // the volume reaches this far under the belt
        float volumeAbove = 1.0f;  // and this far over it
    };

    struct Templates {
        float workerColliderRadius = 0.25f;
        Vec3 workerColliderCentre{0.0f};
        float bodyColliderRadius = 0.25f;
        Vec3 bodyColliderCentre{0.0f};
        float speedRotate = 360.0f;
        float emojiSpawnHeight = 2.0f;
    };

    // The solar cells on their roof; a cell is in use from the elite level `id` on.
    struct SolarCell {
        Pose pose;
        int id = 0;
        int dirtStartTime = 1;  // seconds until it first gets dirty
    };
    struct SolarCells {
        Pose roof;
        int dirtNominalTime = 1;  // seconds until a cleaned cell gets dirty again
        Vec3 tapHalfExtents{0.5f};
        Vec3 labelOffset{0.0f};  // the paid amount's label, above the cell
        std::vector<SolarCell> cells;
    };

    Hall hall;
    std::array<Producer, kProducers> producers;
    Belts belts;
    std::vector<Segment> segments;
    Stands stands;
    Seller seller;
    Booths booths;
    RestAreas restAreas;
    Points points;
    Nav nav;
    Templates templates;
    SolarCells solarCells;
};

}  // namespace tw
