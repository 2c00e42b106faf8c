/*
 * Creates the worker transporter with its marker points, trigger volumes and spawn templates, then
 * fills the map controller's lists of idle and stay points. The transporter refers to the markers
 * but they are separate scene pieces, not its children. The map has to exist beforehand and is
 * only added to, so building twice on the same map would double its points.
 */
#include "scenes/TransporterBuilder.h"

#include "factory/F_Transporter.h"
#include "factory/MapController.h"
#include "parking/F_ExitsPointChecker.h"
#include "parking/F_ParkingStartPointChecker.h"
#include "scenes/ScenePieces.h"
#include "scenes/SceneTemplates.h"

namespace tw {

F_Transporter& TransporterBuilder::Build(MapController& map) {
    const SceneLayout::Points& points = layout_.points;
    GameObject& root = scene_.CreateObject("Transporter");
    F_Transporter& transporter = root.AddComponent<F_Transporter>();
    // Makes a scene piece and returns a reference to it; an empty look is used for the golden
    // spawn position, which is a place only.
    const auto marker = [&](const char* name, Vec3 at, const char* look) {
        return Ref<GameObject>(ScenePieces::Piece(scene_, name, look, at));
    };
    transporter.parkingStartPoint =
        marker("parkingStartPoint", points.parkingStartPoint, "parking_point");
    transporter.exitsPoint = marker("exitsPoint", points.exitsPoint, "parking_point");
    transporter.parking_ground_exit =
        marker("parking_ground_exit", points.parking_ground_exit, "parking_point");
    transporter.parking_bonus_entry =
        marker("parking_bonus_entry", points.parking_bonus_entry, "parking_point");
    transporter.parking_bonus_exit =
        marker("parking_bonus_exit", points.parking_bonus_exit, "parking_point");
    transporter.spawnPos_gold = marker("spawnPos_gold", points.spawnPos_gold, "");
    // The trigger centre is relative to its marker and lifted by triggerHeight, so the sphere is
    // raised above the point it belongs to.
    const Vec3 centre(0.0f, points.triggerHeight, 0.0f);
    // The ground exit's volume comes with the parking lot (ParkingBuilder).
    for (const Ref<GameObject>& volume : {transporter.parkingStartPoint, transporter.exitsPoint}) {
        // The loop reads the two references set above, so the markers must be made before it.
        ScenePieces::FixedSphere(*volume, centre, points.triggerRadius, true);
    }
    // Each checker sits on the same object as the sphere it goes with.
    transporter.parkingStartPoint->AddComponent<F_ParkingStartPointChecker>();
    transporter.exitsPoint->AddComponent<F_ExitsPointChecker>();
    // The flag picks the golden variant: false gives the ordinary worker, true the golden one.
    transporter.workerTemplate = SceneTemplates::Worker(layout_.templates, false);
    transporter.goldenWorkerTemplate = SceneTemplates::Worker(layout_.templates, true);
    transporter.emojiTemplate_happy = SceneTemplates::Emoji("happy");
    transporter.emojiTemplate_sad = SceneTemplates::Emoji("sad");
    transporter.emojiTemplate_satisfied = SceneTemplates::Emoji("satisfied");
    transporter.emojiSpawnHeight = layout_.templates.emojiSpawnHeight;
    BuildWorkerPoints(map);
    return transporter;
}

void TransporterBuilder::BuildWorkerPoints(MapController& map) {
    const SceneLayout::Points& points = layout_.points;
    // The groups are counted by the idle points alone, so the stay points and both lists of the
    // map need at least as many groups. Within a group the two kinds may differ in number, since
    // each has its own loop.
    for (std::size_t g = 0; g < points.workers_idlepoint.size(); ++g) {
        const std::string group = std::to_string(g);
        for (std::size_t i = 0; i < points.workers_idlepoint[g].size(); ++i) {
            // Points are appended in layout order, so on an empty list the index in the name is
            // also the index in the list: IdlePoint_1_2 is entry 2 of group 1.
            map.workers_idlepoint[g].push_back(
                ScenePieces::Piece(scene_, "IdlePoint_" + group + "_" + std::to_string(i), "",
                                   points.workers_idlepoint[g][i]));
        }
        for (std::size_t i = 0; i < points.workers_staypoint[g].size(); ++i) {
            map.workers_staypoint[g].push_back(
                ScenePieces::Piece(scene_, "StayPoint_" + group + "_" + std::to_string(i), "",
                                   points.workers_staypoint[g][i]));
        }
    }
}

}  // namespace tw
