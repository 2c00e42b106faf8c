/*
 * Creates the hall's objects and stores them in the MapController, which then arranges them.
 * Presets and wall or walkway pieces go into slots looked up by name, the floor and office into
 * fields, and scenery into a list. BuildProducer_0 runs on that finished set, so it has to stay
 * after the steps that fill it. The doors stand apart: each gets its own DoorController and is not
 * stored in the map.
 */
#include "scenes/HallBuilder.h"

#include "factory/DoorController.h"
#include "factory/F_Office.h"
#include "factory/MapController.h"
#include "input/TapAnswer.h"
#include "scenes/ScenePieces.h"

namespace tw {

namespace {

// Rotation is left alone, so an object keeps the one it was created with.
void Apply(GameObject& object, const SceneLayout::Placement& placement) {
    object.transform().SetPosition(placement.position);
    object.transform().SetLocalScale(placement.scale);
}

}  // namespace

MapController& HallBuilder::Build() {
    GameObject& root = scene_.CreateObject("Map");
    MapController& map = root.AddComponent<MapController>();
    BuildPresets(map);
    BuildPieces(map);
    BuildOffice(map);
    BuildScenery(map);
    for (const SceneLayout::Door& door : hall_.doors) BuildDoor(door);
    map.BuildProducer_0();
    return map;
}

void HallBuilder::BuildPresets(MapController& map) {
    GameObject& presets = scene_.CreateObject("HallPresets", &map.gameObject());
    // The slot returned for a name is written to directly, so each preset name in the layout must
    // be one the map knows. The same holds for the walls and walkways below.
    for (const SceneLayout::NamedPlacement& preset : hall_.presets) {
        GameObject& point = scene_.CreateObject(preset.name, &presets);
        Apply(point, preset.placement);
        *map.Preset(preset.name) = point;
    }
}

void HallBuilder::BuildPieces(MapController& map) {
    // A wall takes only its height and rotation from the layout and starts at x = 0, z = 0,
    // whereas a walkway gets its full position and scale.
    for (const SceneLayout::Wall& wall : hall_.walls) {
        GameObject& piece =
            ScenePieces::Piece(scene_, wall.name, "hall_wall", Vec3(0.0f, hall_.wallHeight, 0.0f));
        piece.transform().SetRotation(EulerDegrees(wall.rotation));
        *map.Piece(wall.name) = piece;
    }
    GameObject& floor = ScenePieces::Piece(scene_, "floor", "hall_floor", Vec3(0.0f));
    map.floor = floor;
    for (const SceneLayout::NamedPlacement& walkway : hall_.walkways) {
        GameObject& piece = ScenePieces::Piece(scene_, walkway.name, "walkway", Vec3(0.0f));
        Apply(piece, walkway.placement);
        *map.Piece(walkway.name) = piece;
    }
}

void HallBuilder::BuildOffice(MapController& map) {
    GameObject& office = ScenePieces::Piece(scene_, "Office", "office", Vec3(0.0f));
    GameObject& bubble =
        ScenePieces::Piece(scene_, "OfficeBubble", "office_bubble", Vec3(0.0f), 0.0f, &office);
    // The offset is relative to the office, the bubble's parent, so the bubble follows when the
    // office moves.
    bubble.transform().SetLocalPosition(hall_.officeBubble);
    bubble.SetActive(false);
    // Raising the centre by half the height stands the box on the office's origin: a half height
    // of 1.5 gives a centre at 1.5 and a box from 0 to 3.
    ScenePieces::Box(office, Vec3(0.0f, hall_.officeTapHalfExtents.y, 0.0f),
                     hall_.officeTapHalfExtents * 2.0f, false);
    office.AddComponent<TapAnswer>().look = office;
    F_Office& component = office.AddComponent<F_Office>();
    component.dialogueBox = bubble;
    map.office = office;
}

void HallBuilder::BuildScenery(MapController& map) {
    for (std::size_t i = 0; i < hall_.scenery.size(); ++i) {
        const SceneLayout::Scenery& element = hall_.scenery[i];
        map.elementsToDelete.push_back(
            ScenePieces::Piece(scene_, "Scenery_" + std::to_string(i), element.look, element.pose));
    }
}

void HallBuilder::BuildDoor(const SceneLayout::Door& door) {
    // The root is given no look of its own; it carries the box and the controller, and the two
    // leaves are its children.
    GameObject& root = ScenePieces::Piece(scene_, door.name, "", door.pose);
    GameObject& left = ScenePieces::Piece(scene_, "DoorLeft", "door", Vec3(0.0f), 0.0f, &root);
    GameObject& right = ScenePieces::Piece(scene_, "DoorRight", "door", Vec3(0.0f), 0.0f, &root);
    // The leaves start at the same closed positions that the controller receives as its start
    // positions below, so what is seen and what the controller assumes agree from the beginning.
    // All four positions are relative to the root.
    left.transform().SetLocalPosition(door.leftClosed);
    right.transform().SetLocalPosition(door.rightClosed);
    ScenePieces::FixedBox(root, Vec3(0.0f, door.volumeHalfExtents.y, 0.0f),
                          door.volumeHalfExtents * 2.0f, true);
    DoorController& doors = root.AddComponent<DoorController>();
    doors.door_left = left;
    doors.door_right = right;
    doors.d_left_startPos = door.leftClosed;
    doors.d_left_endPos = door.leftOpen;
    doors.d_right_startPos = door.rightClosed;
    doors.d_right_endPos = door.rightOpen;
    doors.speed = door.speed;
}

}  // namespace tw
