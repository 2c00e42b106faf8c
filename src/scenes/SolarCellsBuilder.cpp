/*
 * Sets up the solar roof and, for each cell in the layout, one tappable object with its children
 * and its F_PV_Cell component. The children are made first, then handed to the component, which
 * gets its timing from two places: a start time per cell and one nominal dirt time shared by the
 * roof.
 */
#include "scenes/SolarCellsBuilder.h"

#include <string>

#include "factory/F_PV_Cell.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AudioSource.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLabel.h"
#include "scenes/ScenePieces.h"

namespace tw {

namespace {

// The paid amount in layout units of a 1920-high screen, as the seller's.
constexpr float kValueFontSize = 60.0f;
const Vec4 kCoinGold{1.0f, 0.78f, 0.2f, 1.0f};

ParticleEffect& CoinBurst(GameObject& object) {
    ParticleEffect& burst = object.AddComponent<ParticleEffect>();
    // With a zero emission rate the twelve coins of the burst are the only ones released.
    burst.burstCount = 12;
    burst.emissionRate = 0.0f;
    burst.duration = 0.6f;
    burst.lifetime = 0.6f;
    burst.startSpeed = 3.0f;
    burst.spreadAngle = 40.0f;
    burst.gravity = 6.0f;
    burst.startColor = kCoinGold;
    burst.startSize = 0.15f;
    return burst;
}

}  // namespace

void SolarCellsBuilder::Build() const {
    ScenePieces::Piece(scene_, "SolarRoof", "solar_roof", solar_.roof);
    for (std::size_t i = 0; i < solar_.cells.size(); ++i)
        BuildCell(static_cast<int>(i), solar_.cells[i]);
}

void SolarCellsBuilder::BuildCell(int i, const SceneLayout::SolarCell& cell) const {
    GameObject& object =
        ScenePieces::Piece(scene_, "F_PV_Cell_" + std::to_string(i), "", cell.pose);
    // The centre is raised by half the height so that the box stands on the cell's origin: a half
    // height of 0.5 gives a box from 0 to 1.
    ScenePieces::FixedBox(object, Vec3(0.0f, solar_.tapHalfExtents.y, 0.0f),
                          solar_.tapHalfExtents * 2.0f, false);
    GameObject& mesh = ScenePieces::LocalPoint(scene_, "Mesh", Vec3(0.0f), object);
    mesh.SetActive(false);
    // The offset belongs to the anchor and the label sits at zero below it, so an animation of the
    // label's own position cannot lose the offset.
    GameObject& anchor = ScenePieces::LocalPoint(scene_, "LabelAnchor", solar_.labelOffset, object);
    GameObject& label = ScenePieces::LocalPoint(scene_, "ValueLabel", Vec3(0.0f), anchor);
    label.SetActive(false);
    UiLabel& text = label.AddComponent<UiLabel>();
    text.fontSize = kValueFontSize;
    F_PV_Cell& pv = object.AddComponent<F_PV_Cell>();
    pv.id = cell.id;
    pv.dirtStartTime = cell.dirtStartTime;
    pv.dirtNominalTime = solar_.dirtNominalTime;
    pv.meshRenderer = mesh;
    pv.text_value = text;
    pv.anim_text = label.AddComponent<Animator>(clips_.Get("pv_cell"));
    pv.particle_sys =
        CoinBurst(ScenePieces::LocalPoint(scene_, "particle_sys", Vec3(0.0f, 0.6f, 0.0f), object));
    pv.audioSource = object.AddComponent<AudioSource>();
}

}  // namespace tw
