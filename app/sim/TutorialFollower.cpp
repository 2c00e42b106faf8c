#include "TutorialFollower.h"

#include <vector>

#include "PlayerFinger.h"
#include "SimSession.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiViewGroup.h"
#include "ui/TutorialPointers.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

constexpr int kRetapSeconds = 5;
const std::string kNext = "Tutorial/button_next";
const std::string kCell = "F_PV_Cell_";
const std::string kDirtyLook = "solar_cell_dirty";

bool IsCell(const std::string& building) { return building.rfind(kCell, 0) == 0; }

// The cells whose dirty look shows.
std::vector<std::string> DirtyCells(Scene& scene) {
    std::vector<std::string> cells;
    scene.ForEachObject([&cells](GameObject& o) {
        const Transform* cell = o.transform().Parent();
        if (o.look != kDirtyLook || cell == nullptr || !o.activeInHierarchy()) return;
        const std::string name = UiCommands::BuildingNameOf(cell->gameObject().name);
        if (IsCell(name)) cells.push_back(name);
    });
    return cells;
}

}  // namespace

bool TutorialFollower::Turn() {
    if (!DialogueShown()) return false;
    if (!pointers_ || builds_ != session_.builds()) {
        pointers_.emplace(session_.scene());
        builds_ = session_.builds();
    }
    for (const std::string& hand : pointers_->Hands())
        if (Press(hand)) return true;
    for (const std::string& marker : pointers_->Markers())
        if (Follow(marker)) return true;
    Press(kNext);
    return true;
}

bool TutorialFollower::DialogueShown() const {
    const UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    const UiViewGroup* dialogue = tutorial != nullptr ? tutorial->cg.Get() : nullptr;
    return dialogue != nullptr && dialogue->alpha > 0.0f;
}

// True when the tap did something: a panel opened, a cell was cleaned.
bool TutorialFollower::Follow(const std::string& marker) {
    if (IsCell(marker)) return CleanCells();
    if (session_.frames() < nextTap_) return false;
    nextTap_ = session_.frames() + kRetapSeconds * session_.framesPerSecond();
    return PlayerFinger::Open(session_.commands(), marker);
}

bool TutorialFollower::CleanCells() {
    bool cleaned = false;
    for (const std::string& cell : DirtyCells(session_.scene()))
        cleaned = session_.commands().Tap(cell).ok || cleaned;
    return cleaned;
}

bool TutorialFollower::Press(const std::string& button) {
    return PlayerFinger::Press(session_.commands(), button);
}

}  // namespace tw
