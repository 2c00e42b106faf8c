/*
 * Places the entrance and departure booths and the rest areas, and keeps a reference to each for
 * the builders that come after. A booth is made in two steps: BuildBooth creates the root with its
 * named children, then Configure finds those children by name and hands them to the component. The
 * names in the two functions must therefore agree. The accessors return empty references until
 * Build has run.
 */
#include "scenes/StationsBuilder.h"

#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_RestArea_0.h"
#include "input/TapAnswer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ScenePieces.h"

namespace tw {

namespace {

// Gives names such as Entrance_0 or vendingMachine_2.
std::string Indexed(const std::string& name, int i) { return name + "_" + std::to_string(i); }

// The result of Find is used unchecked, so the child must already exist; call this only for names
// that BuildBooth creates.
GameObject& Child(GameObject& root, const char* name) {
    return root.transform().Find(name)->gameObject();
}

// The booth twins take the same scene pieces.
void Configure(F_Booth& booth, GameObject& root, int b) {
    booth.idx = b;
    // Only booth 0 starts open, and the visibility set below follows this flag.
    booth.active = b == 0;
    booth.lineTransform = Child(root, "lineTransform");
    booth.mesh_cash = Child(root, "mesh_cash");
    // The tap answer goes on the root, where the tap volume is, but acts on the cabin mesh.
    root.AddComponent<TapAnswer>().look = booth.mesh_cash;
    booth.mesh_sign = Child(root, "mesh_sign");
    booth.text_sign = Child(root, "mesh_sign/text_sign");
    booth.mesh_closed = Child(root, "mesh_closed");
    // A booth not bought yet shows only its barrier; opening it shows the rest.
    for (GameObject* open : {booth.mesh_cash.Get(), booth.mesh_sign.Get()})
        open->SetActive(booth.active);
    booth.progress_circle = Child(root, "progress_circle");
    booth.icon_express = Child(root, "icon_express");
    // This and the animator below are fetched, not added, so BuildBooth has to have put them on
    // already.
    booth.particle_finish = Child(root, "particle_finish").GetComponent<ParticleEffect>();
    booth.animator = root.GetComponent<Animator>();
}

}  // namespace

void StationsBuilder::Build() {
    // One pass makes an entrance and a departure with the same index, so entry b of both arrays
    // belongs to booth b. Both arrays of the layout need at least kBooths entries.
    for (int b = 0; b < SceneLayout::kBooths; ++b) {
        const std::size_t i = static_cast<std::size_t>(b);
        GameObject& entrance =
            BuildBooth(Indexed("Entrance", b), "booth_entrance", layout_.booths.entrances[i]);
        F_Entrance& e = entrance.AddComponent<F_Entrance>();
        Configure(e, entrance, b);
        entrances_[i] = e;
        GameObject& departure =
            BuildBooth(Indexed("Departure", b), "booth_departure", layout_.booths.departures[i]);
        F_Departure& d = departure.AddComponent<F_Departure>();
        Configure(d, departure, b);
        departures_[i] = d;
    }
    for (int r = 0; r < SceneLayout::kRestAreas; ++r) BuildRestArea(r);
}

GameObject& StationsBuilder::BuildBooth(const std::string& name, const std::string& look,
                                        const SceneLayout::Booth& booth) {
    GameObject& root = ScenePieces::Piece(scene_, name, "", booth.pose);
    const Vec3 tap = layout_.booths.tapHalfExtents;
    // Half extents become a full size, and the centre is lifted by half the height: with a half
    // height of 1.5 the box is 3 high and stands on the booth's origin.
    ScenePieces::FixedBox(root, Vec3(0.0f, tap.y, 0.0f), tap * 2.0f, false);
    ScenePieces::Piece(scene_, "lineTransform", "", booth.line, &root);
    ScenePieces::Piece(scene_, "mesh_cash", look, booth.cabin, booth.pose.yaw, &root);
    GameObject& sign =
        ScenePieces::Piece(scene_, "mesh_sign", look + "_sign", booth.sign, booth.pose.yaw, &root);
    // The text point is a child of the sign, so hiding the sign of a closed booth hides its text
    // as well.
    ScenePieces::LocalPoint(scene_, "text_sign", Vec3(0.0f), sign);
    ScenePieces::Piece(scene_, "mesh_closed", "booth_closed", booth.closed, booth.pose.yaw, &root);
    ScenePieces::Piece(scene_, "gate", "", booth.closed, booth.pose.yaw, &root);
    ScenePieces::Piece(scene_, "progress_circle", "progress_ring", booth.progressRing, 0.0f, &root);
    // The express icon starts hidden for every booth, open or not.
    ScenePieces::Piece(scene_, "icon_express", "icon_express", booth.expressIcon, 0.0f, &root)
        .SetActive(false);
    ScenePieces::Piece(scene_, "particle_finish", "", booth.line, &root)
        .AddComponent<ParticleEffect>();
    root.AddComponent<Animator>(clips_.Get("booth"));
    return root;
}

void StationsBuilder::BuildRestArea(int r) {
    const SceneLayout::RestArea& area = layout_.restAreas.areas[static_cast<std::size_t>(r)];
    GameObject& root = ScenePieces::Piece(scene_, Indexed("RestArea", r), "", area.position);
    // The visible part of the area is a separate child, so it can be shown or hidden while the
    // root, with its collider and component, stays in place.
    GameObject& objects =
        ScenePieces::Piece(scene_, "objects", "rest_area", area.position, 0.0f, &root);
    F_RestArea_0& rest = root.AddComponent<F_RestArea_0>();
    rest.idx = r;
    rest.collider = ScenePieces::FixedBox(root, Vec3(0.0f, area.tapHalfExtents.y, 0.0f),
                                          area.tapHalfExtents * 2.0f, false);
    rest.objects = objects;
    root.AddComponent<TapAnswer>().look = objects;
    rest.sprite_add =
        ScenePieces::Piece(scene_, "sprite_add", "marker_buy", area.marker, 0.0f, &root);
    for (int m = 0; m < SceneLayout::kMachines; ++m) {
        const std::size_t i = static_cast<std::size_t>(m);
        // The machines hang under objects and share its visibility, whereas the service spots,
        // rings and finish effects below hang under the root and do not.
        rest.vendingMachines[i] = ScenePieces::Piece(scene_, Indexed("vendingMachine", m),
                                                     "vending_machine", area.machines[i], &objects);
        rest.linesTransforms[i] =
            ScenePieces::Piece(scene_, Indexed("line", m), "", area.spots[i], &root);
        rest.progress_circle[i] =
            ScenePieces::Piece(scene_, Indexed("progress_circle", m), "progress_ring",
                               area.progressRings[i], 0.0f, &root);
        // The finish effect stands on the same spot as the service line of its machine.
        rest.particle_finish[i] =
            ScenePieces::Piece(scene_, Indexed("particle_finish", m), "", area.spots[i], &root)
                .AddComponent<ParticleEffect>();
    }
    restAreas_[static_cast<std::size_t>(r)] = rest;
}

}  // namespace tw
