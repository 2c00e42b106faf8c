#pragma once
// One action of the start tutorial's per-step lists (data/scene/tutorial.json):
// what UI_Panel_Tutorial does when a step is entered. `index` is the dialogue
// text, hand or camera place the action names; `target` the object the 3D
// indicator moves over.
#include <array>
#include <optional>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace tw {

enum class TutorialActionKind {
    ShowDialogue_start,
    ShowDialogue_Office,
    ShowDialogue_Prestige,
    HideDialogue,
    ShowTutorialhand,
    HideTutorialhands,
    Animator_MoveArrow,
    Animator_StopArrow,
    Move3DIndicatorToPosition,
    Hide3DIndicator,
    MoveCameraToPosition,
    DisableCameraPan,
    EnableCameraPan,
    ShowHUD,
    HideHUD,
    CheckHUDButtons,
    UnlockCarsIncome,
    SetFirstWorkerDestination,
    ShortEntryTimeForTutorial,
    UnshortEntryTimeForTutorial,
    ResetTutorial,
    GiveStartMoney,
};

struct TutorialAction {
    TutorialActionKind kind;
    int index = 0;
    Ref<GameObject> target;
};

// The actions by their names in the data file, and what their index names.
struct TutorialActionName {
    enum class Index { None, StartText, OfficeText, PrestigeText, Hand, CameraPlace, Target };
    std::string_view name;
    TutorialActionKind kind;
    Index index;
};

const std::array<TutorialActionName, 22>& TutorialActionNames();
std::optional<TutorialActionName> FindTutorialAction(std::string_view name);

}  // namespace tw
