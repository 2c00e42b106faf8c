/*
 * Plays a shown tutorial by trying the hands, then the markers, then the dialogue's button,
 * stopping at the first that does something. Turn returns true even when nothing could be done, so
 * the tutorial keeps the turn.
 */
#include "TutorialFollower.h"

#include "CellCleaner.h"
#include "PlayerFinger.h"
#include "SimSession.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiViewGroup.h"
#include "ui/TutorialPointers.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

namespace {

constexpr int kRetapSeconds = 5;
const std::string kNext = "Tutorial/button_next";

}  // namespace

bool TutorialFollower::Turn() {
    if (!DialogueShown()) return false;
    // The pointers belong to one scene, so a changed build count means making them anew before
    // use.
    if (!pointers_ || builds_ != session_.builds()) {
        pointers_.emplace(session_.scene());
        builds_ = session_.builds();
    }
    for (const std::string& hand : pointers_->Hands())
        if (finger_.Press(hand)) return true;
    for (const std::string& marker : pointers_->Markers())
        if (Follow(marker)) return true;
    finger_.Press(kNext);
    return true;
}

bool TutorialFollower::DialogueShown() const {
    const UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance();
    const UiViewGroup* dialogue = tutorial != nullptr ? tutorial->cg.Get() : nullptr;
    return dialogue != nullptr && dialogue->alpha > 0.0f;
}

// True when the tap did something: a panel opened, a cell was cleaned.
bool TutorialFollower::Follow(const std::string& marker) {
    if (CellCleaner::IsCell(marker)) return cleaner_.Clean();
    if (session_.frames() < nextTap_) return false;
    // Set before the result is known: at 60 frames a second the next tap waits 300 frames either
    // way.
    nextTap_ = session_.frames() + kRetapSeconds * session_.framesPerSecond();
    return finger_.Open(marker);
}

}  // namespace tw
