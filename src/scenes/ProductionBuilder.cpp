/*
 * Turns the scene layout into the objects of the production side: producers with their lines and
 * stands, then the belts, then the seller. While building producers it records each producer and
 * stand, and the belts are afterwards hung under those recorded objects so that they are shown and
 * hidden together. Producer 0 differs from the rest: its stands are presses with a spawner, and
 * the spawners' places are kept for SpawnPoint. The stands of the other producers are assembled
 * from a list of parts and driven by an animation clip set. The seller's places and labels are
 * handed to the map controller.
 */
#include "scenes/ProductionBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "factory/CarProd_Seller.h"
#include "factory/CarProd_Spawner.h"
#include "factory/Conveyor_Controller.h"
#include "factory/F_Producer.h"
#include "factory/MapController.h"
#include "factory/StandController.h"
#include "input/TapAnswer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/ui/UiLabel.h"
#include "scenes/ScenePieces.h"
#include "scenes/SceneTemplates.h"
#include "scenes/StandWiring.h"

namespace tw {

namespace {

// The seller's "+amount" in layout units of a 1920-high screen: about 30 px
// on a 960 px phone screen.
constexpr float kSaleFontSize = 60.0f;

// Indexed("Line", 2) gives "Line_2".
std::string Indexed(const std::string& name, int i) { return name + "_" + std::to_string(i); }

// The belt's two ends as the first and second child of its object, which is
// turned to face along the belt; its volume reaches `margins` beyond the ends.
// A third child carries the look, tilted with the belt and stretched to its
// length (the belt's own object keeps scale 1 for its volume).
GameObject& BeltWithEnds(Scene& scene, const std::string& name, Vec3 start, Vec3 end, Vec2 margins,
                         const SceneLayout::Belts& belts, GameObject* parent) {
    const Vec3 middle = (start + end) * 0.5f;
    // The yaw turns local +z from start towards end: a belt running along +x gets 90 degrees, one
    // along +z gets 0.
    const float yaw = glm::degrees(std::atan2(end.x - start.x, end.z - start.z));
    GameObject& belt = ScenePieces::Piece(scene, name, "", middle, yaw);
    if (parent != nullptr) belt.transform().SetParent(&parent->transform(), true);
    GameObject& first = scene.CreateObject("Start", &belt);
    first.transform().SetPosition(start);
    GameObject& second = scene.CreateObject("End", &belt);
    second.transform().SetPosition(end);
    // The length on the floor plan, without the rise. A belt that runs 4 m and climbs 3 m has
    // length 4, while its look is stretched to the true distance of 5 and tilted by about 37
    // degrees.
    const float length = glm::length(Vec2(end.x - start.x, end.z - start.z));
    GameObject& mesh = scene.CreateObject("Mesh", &belt);
    mesh.look = "conveyor";
    // The angle is negated because a positive turn about x would tip +z downwards; a rising belt
    // needs its far end up.
    mesh.transform().SetLocalRotation(
        EulerDegrees(Vec3(-glm::degrees(std::atan2(end.y - start.y, length)), 0.0f, 0.0f)));
    mesh.transform().SetLocalScale(Vec3(1.0f, 1.0f, glm::distance(start, end)));
    // Heights are taken relative to the middle, since the box is given in the belt's own frame.
    // The lower and the higher end are used, so the untilted box also covers a sloping belt.
    const float low = std::min(start.y, end.y) - belts.volumeBelow - middle.y;
    const float high = std::max(start.y, end.y) + belts.volumeAbove - middle.y;
    // Unequal margins shift the centre. With length 4, margin 1 before the start and 0.5 past the
    // end, the box is 5.5 long and centred at -0.25, so it spans -3 to 2.5 around a belt spanning
    // -2 to 2.
    ScenePieces::FixedBox(
        belt, Vec3(0.0f, (low + high) * 0.5f, (margins.y - margins.x) * 0.5f),
        Vec3(2.0f * belts.volumeHalfWidth, high - low, length + margins.x + margins.y), true);
    belt.AddComponent<Conveyor_Controller>();
    return belt;
}

}  // namespace

void ProductionBuilder::Build(MapController& map) {
    // Producers come first because BuildSegment looks up its owner in producers_ and stands_,
    // which are filled here.
    for (int p = 0; p < SceneLayout::kProducers; ++p) BuildProducer(p);
    for (const SceneLayout::Segment& segment : layout_.segments) BuildSegment(segment);
    BuildSeller(map);
}

void ProductionBuilder::BuildProducer(int p) {
    const SceneLayout::Producer& data = layout_.producers[static_cast<std::size_t>(p)];
    GameObject& root = scene_.CreateObject(Indexed("Producer", p));
    root.SetActive(p == 0);
    GameObject& building = ScenePieces::Piece(scene_, "Building", "producer_" + std::to_string(p),
                                              data.buildingPosition, 0.0f, &root);
    building.transform().SetLocalScale(Vec3(data.buildingSize.x, 1.0f, data.buildingSize.y));
    // The box is 2 m high and its centre is raised by 1 m, so it stands on the building's position
    // rather than reaching below it.
    ScenePieces::FixedBox(root, data.buildingPosition + Vec3(0.0f, 1.0f, 0.0f),
                          Vec3(data.buildingSize.x, 2.0f, data.buildingSize.y), false);
    root.AddComponent<TapAnswer>().look = building;
    F_Producer& producer = root.AddComponent<F_Producer>();
    producer.idx = p;
    producer.name = data.name;
    // Slot i of each of the producer's arrays belongs to the same line, so the work spot, ring,
    // icon, effect and stand have to be stored under one index.
    for (int k = 0; k < SceneLayout::kLines; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const SceneLayout::Line& line = data.lines[i];
        producer.linesTransforms[i] =
            ScenePieces::Piece(scene_, Indexed("Line", k), "", line.workSpot, &root);
        GameObject& ring = ScenePieces::Piece(scene_, Indexed("ProgressRing", k), "progress_ring",
                                              line.progressRing, 0.0f, &root);
        producer.progress_circle[i] = ring;
        GameObject& icon = ScenePieces::Piece(scene_, Indexed("ExpressIcon", k), "icon_express",
                                              line.expressIcon, 0.0f, &root);
        icon.SetActive(false);
        producer.icon_express[i] = icon;
        GameObject& effect = ScenePieces::Piece(scene_, Indexed("FinishEffect", k), "",
                                                line.workSpot.position, 0.0f, &root);
        producer.particle_finish[i] = effect.AddComponent<ParticleEffect>();
        GameObject& stand = BuildStand(p, k, root);
        // BuildStand has already added the StandController, which is why it can be fetched here.
        producer.stands[i] = stand.GetComponent<StandController>();
    }
    producers_[static_cast<std::size_t>(p)] = producer;
}

GameObject& ProductionBuilder::BuildStand(int p, int k, GameObject& producer) {
    const SceneLayout::Line& line =
        layout_.producers[static_cast<std::size_t>(p)].lines[static_cast<std::size_t>(k)];
    GameObject& stand =
        ScenePieces::Piece(scene_, "Stand_P" + std::to_string(p) + "_L" + std::to_string(k),
                           "stand_" + std::to_string(p), line.stand, &producer);
    stand.SetActive(k == 0);
    stand.AddComponent<StandController>();
    // The layout stores half extents, so the size is doubled for the box. Press stands have their
    // own extents but share the trigger centre with the others.
    const Vec3 half =
        p == 0 ? layout_.stands.press.triggerHalfExtents : layout_.stands.triggerHalfExtents;
    ScenePieces::FixedBox(stand, layout_.stands.triggerCentre, half * 2.0f, true);
    if (p == 0) {
        BuildPress(stand, k);
    } else {
        BuildStandParts(stand, p, k);
    }
    stands_[static_cast<std::size_t>(p * SceneLayout::kLines + k)] = stand;
    return stand;
}

void ProductionBuilder::BuildPress(GameObject& stand, int k) {
    const SceneLayout::Press& press = layout_.stands.press;
    // The three visible press pieces start at their "_0" positions. The points created below are
    // separate objects that mark both ends of each movement, so they stay put relative to the
    // stand when a piece moves.
    ScenePieces::LocalPoint(scene_, "Press", press.press_pos_0, stand).look = "stand_press";
    ScenePieces::LocalPoint(scene_, "PressFront", press.press_front_pos_0, stand).look =
        "stand_press_side";
    ScenePieces::LocalPoint(scene_, "PressBack", press.press_back_pos_0, stand).look =
        "stand_press_side";
    const std::pair<const char*, Vec3> points[] = {{"pos_0", press.pos_0},
                                                   {"pos_1", press.pos_1},
                                                   {"press_pos_0", press.press_pos_0},
                                                   {"press_pos_1", press.press_pos_1},
                                                   {"press_front_pos_0", press.press_front_pos_0},
                                                   {"press_front_pos_1", press.press_front_pos_1},
                                                   {"press_back_pos_0", press.press_back_pos_0},
                                                   {"press_back_pos_1", press.press_back_pos_1}};
    for (const auto& [name, local] : points) ScenePieces::LocalPoint(scene_, name, local, stand);
    const Vec3 spawnerAt = layout_.producers[0].lines[static_cast<std::size_t>(k)].spawner;
    GameObject& spawnerObject =
        ScenePieces::Piece(scene_, "Spawner", "spawner", spawnerAt, 0.0f, &stand);
    GameObject& inst =
        ScenePieces::LocalPoint(scene_, "inst_transform", press.spawnerInst, spawnerObject);
    // Kept by line number for SpawnPoint, and the same object is given to the spawner as its
    // inst_transform.
    spawnPoints_[static_cast<std::size_t>(k)] = inst;
    CarProd_Spawner& spawner = spawnerObject.AddComponent<CarProd_Spawner>();
    spawner.inst_transform = inst;
    spawner.carProd_template = SceneTemplates::CarBody(layout_.templates);
    spawner.animator = spawnerObject.AddComponent<Animator>(clips_.Get("car_prod_spawner"));
    // Called last, when the pieces, the marker points and the spawner's fields are all in place.
    StandWiring::Press(stand, k, layout_, spawner);
}

void ProductionBuilder::BuildStandParts(GameObject& stand, int kind, int line) {
    // Order in the list matters: a part that names a parent must come after that parent. If the
    // name is not found among what has been built so far, the part is attached to the stand
    // itself.
    for (const SceneLayout::StandPart& part :
         layout_.stands.parts[static_cast<std::size_t>(kind)]) {
        Transform* parent =
            part.parent.empty() ? &stand.transform() : stand.transform().Find(part.parent);
        ScenePieces::LocalPoint(scene_, part.name, part.position,
                                parent != nullptr ? parent->gameObject() : stand)
            .look = part.look;
    }
    // Runs after the loop so that the whole tree of parts exists. The clip set is chosen by
    // producer, for example "stand_p3" for kind 3.
    StandWiring::Animated(stand, kind, line, clips_.Get("stand_p" + std::to_string(kind)),
                          carModels_);
}

void ProductionBuilder::BuildSegment(const SceneLayout::Segment& segment) {
    // A line of 0 or more marks a feeder, and that number indexes stands_ directly because
    // producer 0's stands come first. Otherwise, as with the default of -1, the belt belongs to
    // the producer.
    GameObject* owner = segment.line >= 0
                            ? stands_[static_cast<std::size_t>(segment.line)].Get()
                            : &producers_[static_cast<std::size_t>(segment.producer)]->gameObject();
    BeltWithEnds(scene_, "Conveyor_" + segment.name, segment.start, segment.end, segment.margins,
                 layout_.belts, owner);
}

void ProductionBuilder::BuildSeller(MapController& map) {
    const SceneLayout::Seller& data = layout_.seller;
    GameObject& places = scene_.CreateObject("SellerPlaces");
    for (int p = 0; p < SceneLayout::kProducers; ++p) {
        // Pushed in producer order, so the index in the map controller's list is the producer's
        // number. The seller itself starts at place 0.
        map.carProdSeller_targets.push_back(
            ScenePieces::Piece(scene_, Indexed("SellerPlace", p), "",
                               data.places[static_cast<std::size_t>(p)], &places));
    }
    GameObject& seller = ScenePieces::Piece(scene_, "CarProdSeller", "", data.places[0]);
    GameObject& mesh = ScenePieces::LocalPoint(scene_, "SellerMesh", data.mesh, seller);
    mesh.look = "seller";
    const std::shared_ptr<const ClipSet> sellerClips = clips_.Get("car_prod_seller");
    mesh.AddComponent<Animator>(sellerClips);
    GameObject& fan = ScenePieces::LocalPoint(scene_, "SellerFan", data.fan, seller);
    fan.look = "seller_fan";
    ScenePieces::Box(seller, data.triggerCentre, data.triggerHalfExtents * 2.0f, true);
    GameObject& belt = scene_.CreateObject("SellerConveyor", &seller);
    // Start is created before End, the same child order as on the other belts.
    ScenePieces::LocalPoint(scene_, "Start", data.conveyorStart, belt);
    ScenePieces::LocalPoint(scene_, "End", data.conveyorEnd, belt);
    // The box is 1.2 m high with its centre raised by 0.3 m, so on a level belt it reaches 0.3 m
    // below and 0.9 m above. Its length extends 0.6 m past each end: a 3 m belt gets 4.2 m. The
    // box is not turned, so the belt has to run along the seller's local z.
    ScenePieces::Box(belt, (data.conveyorStart + data.conveyorEnd) * 0.5f + Vec3(0.0f, 0.3f, 0.0f),
                     Vec3(1.2f, 1.2f, glm::distance(data.conveyorStart, data.conveyorEnd) + 1.2f),
                     true);
    belt.AddComponent<Conveyor_Controller>();
    for (std::size_t i = 0; i < data.labelAnchors.size(); ++i) {
        map.carProdSeller_textTargets.push_back(ScenePieces::LocalPoint(
            scene_, Indexed("LabelPlace", static_cast<int>(i)), data.labelAnchors[i], seller));
    }
    map.carProdSeller = seller;
    // The label begins at anchor 2, one of the places listed just above in
    // carProdSeller_textTargets.
    map.carProdSeller_text =
        ScenePieces::LocalPoint(scene_, "SellerLabel", data.labelAnchors[2], seller);
    CarProd_Seller& sale = seller.AddComponent<CarProd_Seller>();
    sale.mesh = mesh;
    sale.fan = fan;
    sale.particle_sys = ScenePieces::LocalPoint(scene_, "particle_sys", data.mesh, seller)
                            .AddComponent<ParticleEffect>();
    sale.audioSource = seller.AddComponent<AudioSource>();
    // A set of hidden amount labels, all at the same offset, is made in advance. Each has its own
    // Animator on the seller's clip set, so one label can play while another is still running.
    for (int i = 0; i < data.valueLabels; ++i) {
        GameObject& label = ScenePieces::LocalPoint(scene_, Indexed("ValueLabel", i),
                                                    data.valueLabelOffset, seller);
        label.SetActive(false);
        UiLabel& text = label.AddComponent<UiLabel>();
        text.fontSize = kSaleFontSize;
        sale.texts_value.push_back(text);
        label.AddComponent<Animator>(sellerClips);
    }
}

}  // namespace tw
