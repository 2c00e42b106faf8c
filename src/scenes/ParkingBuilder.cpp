/*
 * Turns a parking layout into scene objects and hands references to them to one
 * Parking_Controller. Build makes the road first, because the places, the named nodes and the
 * positions of two volumes all come from the waypoints it leaves in nodes_. Rows, sign, barriers
 * and volumes follow. The car templates are only stored: each is a function that furnishes an
 * empty root when it is run.
 */
#include "scenes/ParkingBuilder.h"

#include <algorithm>
#include <cstddef>

#include "factory/F_Transporter.h"
#include "input/TapAnswer.h"
#include "parking/F_Car.h"
#include "parking/Parking_Barier_In.h"
#include "parking/Parking_Barier_Out.h"
#include "parking/Parking_Controller.h"
#include "parking/Parking_EntryChecker.h"
#include "parking/Parking_ExitChecker.h"
#include "parking/Parking_GroundExit.h"
#include "parking/Parking_Sign.h"
#include "parking/PathManager.h"
#include "parking/Waypoint.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ScenePieces.h"

namespace tw {

namespace {

// The arm turns about its hinge on top of the barrier's post.
const Vec3 kArmHinge(0.0f, 0.85f, 0.0f);

// The layout gives half extents and the collider takes the full size, hence the doubling: a half
// extent of 0.5 makes a side of 1. Triggers are also marked static; the sign's tap box, the one
// non-trigger made here, is not.
BoxCollider& AddBox(GameObject& object, Vec3 centre, Vec3 halfExtents, bool trigger) {
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.center = centre;
    box.size = halfExtents * 2.0f;
    box.isTrigger = trigger;
    box.isStatic = trigger;
    return box;
}

void AddVolume(GameObject& object, const ParkingLayout::Volume& volume) {
    AddBox(object, volume.centre, volume.halfExtents, true);
}

GameObject& Place(Scene& scene, const std::string& name, const ParkingLayout::Piece& piece,
                  GameObject* parent) {
    return ScenePieces::Piece(scene, name, piece.look, piece.position, piece.yaw, parent);
}

}  // namespace

Template ParkingBuilder::Car(const ParkingLayout& layout, const ParkingLayout::CarModel& model) {
    const int layer = layout.carLayer;
    const auto clips = layout.carClips;
    // The template captures its own copy of the model and a shared pointer to the clips, so it
    // does not depend on the layout's lifetime.
    return [model, layer, clips](GameObject& root) {
        Scene& scene = root.scene();
        root.SetTag(F_Car::kTag);
        root.layer = layer;
        GameObject& body = scene.CreateObject("Mesh", &root);
        body.look = model.look;
        BoxCollider& box = root.AddComponent<BoxCollider>();
        // The root's origin lies on the floor, so the box is raised by half its height: a body 1.5
        // high gets its centre at y = 0.75.
        box.center = Vec3(0.0f, model.size.y * 0.5f, 0.0f);
        box.size = model.size;
        box.isTrigger = true;
        PathManager& path = root.AddComponent<PathManager>();
        path.speed_rotate = model.speedRotate;
        F_Car& car = root.AddComponent<F_Car>();
        car.worker_spawner =
            ScenePieces::LocalPoint(scene, "worker_spawner", model.workerSpawner, root);
        car.raycast_point = ScenePieces::LocalPoint(scene, "raycast_point", model.rayPoint, root);
        car.animator = root.AddComponent<Animator>(clips);
        // A mask with just the car layer's bit set: layer 3 gives 8. The unsigned 1 lets layer 31
        // use the top bit.
        car.raycasMask = 1u << static_cast<unsigned>(layer);
    };
}

Parking_Controller& ParkingBuilder::Build() {
    GameObject& root = scene_.CreateObject("Parking");
    Parking_Controller& lot = root.AddComponent<Parking_Controller>();
    BuildRoad(root);
    for (const std::string& name : layout_.places) lot.places.emplace_back(Node(name));
    lot.node_0 = Node(layout_.creationNode);
    lot.node_enter = Node(layout_.entryNode);
    lot.node_exit = Node(layout_.exitNode);
    lot.node_ground_exit = Node(layout_.groundExitNode);
    BuildRows(lot, root);
    BuildSign(lot, root);
    BuildBarriers(lot, root);
    BuildVolumes(lot, root);
    for (const ParkingLayout::CarModel& model : layout_.carModels) {
        lot.carTemplates.push_back(Car(layout_, model));
    }
    lot.carsMaterials = layout_.carColours;
    return lot;
}

// A node faces its first neighbour, so a car created there starts out on its way.
void ParkingBuilder::BuildRoad(GameObject& root) {
    GameObject& road = scene_.CreateObject("Road", &root);
    for (const ParkingLayout::Node& node : layout_.waypoints) {
        GameObject& object = ScenePieces::Piece(scene_, node.name, "", node.position, 0.0f, &road);
        object.SetTag(Waypoint::kTag);
        object.AddComponent<Waypoint>();
        nodes_.emplace_back(object);
    }
    // Edges need a second pass, since a node may name one that stands later in the list. A node
    // without neighbours keeps the yaw of 0 it was created with.
    for (std::size_t i = 0; i < layout_.waypoints.size(); ++i) {
        GameObject& object = *nodes_[i];
        Waypoint& waypoint = *object.GetComponent<Waypoint>();
        for (const std::string& next : layout_.waypoints[i].next) {
            waypoint.neighbors.emplace_back(Node(next).GetComponent<Waypoint>());
        }
        if (!waypoint.neighbors.empty()) {
            object.transform().LookAt(waypoint.neighbors.front()->transform().Position(), true);
        }
    }
}

// Works only after BuildRoad: nodes_ runs parallel to layout_.waypoints, so a name's index in the
// layout is also the index of its object. For an unknown name the index equals the number of
// waypoints, and at() throws instead of reading past the end.
GameObject& ParkingBuilder::Node(const std::string& name) const {
    const auto at =
        std::find_if(layout_.waypoints.begin(), layout_.waypoints.end(),
                     [&](const ParkingLayout::Node& node) { return node.name == name; });
    return *nodes_.at(static_cast<std::size_t>(at - layout_.waypoints.begin()));
}

void ParkingBuilder::BuildRows(Parking_Controller& lot, GameObject& root) {
    for (std::size_t i = 0; i < layout_.rows.size(); ++i) {
        const std::string index = std::to_string(i);
        lot.rows.emplace_back(Place(scene_, "Row_" + index, layout_.rows[i], &root));
        const std::optional<ParkingLayout::Piece>& scenery = layout_.scenery[i];
        // A row without scenery still adds a null entry, which keeps enviroment_packs[i] matched
        // to rows[i]. The layout must therefore hold one scenery entry, empty or not, for each
        // row.
        lot.enviroment_packs.push_back(
            scenery ? Ref<GameObject>(Place(scene_, "Scenery_" + index, *scenery, &root))
                    : nullptr);
    }
}

void ParkingBuilder::BuildSign(Parking_Controller& lot, GameObject& root) {
    GameObject& sign = Place(scene_, "Sign", layout_.sign.piece, &root);
    sign.AddComponent<Parking_Sign>();
    sign.AddComponent<TapAnswer>().look = sign;
    // Centred one half height above the sign's origin, so the box stands on it: a half height of 1
    // spans y from 0 to 2.
    AddBox(sign, Vec3(0.0f, layout_.sign.tapHalfExtents.y, 0.0f), layout_.sign.tapHalfExtents,
           false);
    lot.sign = sign;
    lot.sign_positions = layout_.sign.positions;
}

void ParkingBuilder::BuildBarriers(Parking_Controller& lot, GameObject& root) {
    const ParkingLayout::EntryBarrier& entry = layout_.entryBarrier;
    GameObject& in = Place(scene_, "Barrier_In", entry.piece, &root);
    // TransformPoint takes the hinge from the barrier's frame to the scene's, so the arm sits on
    // its post whatever the barrier's position and yaw.
    ScenePieces::Piece(scene_, "Arm", "barrier_arm", in.transform().TransformPoint(kArmHinge),
                       entry.piece.yaw, &in);
    Parking_Barier_In& barrierIn = in.AddComponent<Parking_Barier_In>();
    barrierIn.p_c = lot;
    barrierIn.entry_time = entry.entryTime;
    barrierIn.animator = in.AddComponent<Animator>(layout_.barrierClips);
    barrierIn.progress_circle =
        ScenePieces::Piece(scene_, "progress_circle", "progress_ring",
                           in.transform().TransformPoint(entry.progressRing), 0.0f, &in);
    barrierIn.icon_express =
        ScenePieces::Piece(scene_, "icon_express", "icon_express",
                           in.transform().TransformPoint(entry.expressIcon), 0.0f, &in);
    AddVolume(in, entry.volume);
    lot.barier_in = barrierIn;

    const ParkingLayout::ExitBarrier& exit = layout_.exitBarrier;
    GameObject& out = Place(scene_, "Barrier_Out", exit.piece, &root);
    ScenePieces::Piece(scene_, "Arm", "barrier_arm", out.transform().TransformPoint(kArmHinge),
                       exit.piece.yaw, &out);
    // This barrier is given the lot, but the lot gets no reference back, unlike with the entry
    // barrier.
    Parking_Barier_Out& barrierOut = out.AddComponent<Parking_Barier_Out>();
    barrierOut.p_c = lot;
    barrierOut.barier_timer = exit.timer;
    barrierOut.animator = out.AddComponent<Animator>(layout_.barrierClips);
    barrierOut.audioSource = out.AddComponent<AudioSource>();
    barrierOut.audioSource->clip = "barrier";
    AddVolume(out, exit.volume);
}

// The first two volumes stand at node_0 and node_exit, so Build must set both nodes on the lot
// before this runs.
void ParkingBuilder::BuildVolumes(Parking_Controller& lot, GameObject& root) {
    GameObject& creation =
        ScenePieces::Piece(scene_, "EntryChecker", "", lot.PositionOf(lot.node_0), 0.0f, &root);
    lot.entryChecker = creation.AddComponent<Parking_EntryChecker>();
    AddVolume(creation, layout_.creationVolume);
    GameObject& removal =
        ScenePieces::Piece(scene_, "ExitChecker", "", lot.PositionOf(lot.node_exit), 0.0f, &root);
    removal.AddComponent<Parking_ExitChecker>();
    AddVolume(removal, layout_.removalVolume);
    F_Transporter* transporter = F_Transporter::Instance();
    // The ground exit point belongs to the transporter, not to this lot. Without a transporter or
    // that point, the lot is still built, but with no ground exit component or volume.
    if (transporter == nullptr || !transporter->parking_ground_exit) return;
    GameObject& groundExit = *transporter->parking_ground_exit;
    groundExit.AddComponent<Parking_GroundExit>().f_transporter = transporter;
    AddVolume(groundExit, layout_.groundExitVolume);
}

}  // namespace tw
