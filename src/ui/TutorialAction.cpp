/*
 * Maps the action names used in the tutorial's data file to their kinds and to the sort of index
 * each one takes. One constant table holds it all: callers either walk it whole or look up a
 * single name.
 */
#include "ui/TutorialAction.h"

#include <algorithm>

namespace tw {

namespace {

using K = TutorialActionKind;
using I = TutorialActionName::Index;

// A new action needs an enumerator, a row here and a larger array size, here and in the header.
// Too many rows fail to compile, but too few leave blank entries at the end whose empty name a
// lookup could match. The third column says what the action's index refers to, with None for
// actions that take none.
constexpr std::array<TutorialActionName, 22> kNames{{
    {"ShowDialogue_start", K::ShowDialogue_start, I::StartText},
    {"ShowDialogue_Office", K::ShowDialogue_Office, I::OfficeText},
    {"ShowDialogue_Prestige", K::ShowDialogue_Prestige, I::PrestigeText},
    {"HideDialogue", K::HideDialogue, I::None},
    {"ShowTutorialhand", K::ShowTutorialhand, I::Hand},
    {"HideTutorialhands", K::HideTutorialhands, I::None},
    {"Animator_MoveArrow", K::Animator_MoveArrow, I::None},
    {"Animator_StopArrow", K::Animator_StopArrow, I::None},
    {"Move3DIndicatorToPosition", K::Move3DIndicatorToPosition, I::Target},
    {"Hide3DIndicator", K::Hide3DIndicator, I::None},
    {"MoveCameraToPosition", K::MoveCameraToPosition, I::CameraPlace},
    {"DisableCameraPan", K::DisableCameraPan, I::None},
    {"EnableCameraPan", K::EnableCameraPan, I::None},
    {"ShowHUD", K::ShowHUD, I::None},
    {"HideHUD", K::HideHUD, I::None},
    {"CheckHUDButtons", K::CheckHUDButtons, I::None},
    {"UnlockCarsIncome", K::UnlockCarsIncome, I::None},
    {"SetFirstWorkerDestination", K::SetFirstWorkerDestination, I::None},
    {"ShortEntryTimeForTutorial", K::ShortEntryTimeForTutorial, I::None},
    {"UnshortEntryTimeForTutorial", K::UnshortEntryTimeForTutorial, I::None},
    {"ResetTutorial", K::ResetTutorial, I::None},
    {"GiveStartMoney", K::GiveStartMoney, I::None},
}};

}  // namespace

const std::array<TutorialActionName, 22>& TutorialActionNames() { return kNames; }

// The match is exact and case-sensitive: "HideTutorialhands" is found, "HideTutorialhand" is not.
// An unknown name gives nullopt, so the caller decides how to report it. The result is a copy,
// whose name still views the table's string literal.
std::optional<TutorialActionName> FindTutorialAction(std::string_view name) {
    const auto it = std::find_if(kNames.begin(), kNames.end(),
                                 [name](const TutorialActionName& n) { return n.name == name; });
    if (it == kNames.end()) return std::nullopt;
    return *it;
}

}  // namespace tw
