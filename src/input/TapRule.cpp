/*
 * Turns a tap down in a fixed order: interface under the pointer, drag, then the full-screen panel
 * if asked for.
 */
#include "input/TapRule.h"

#include "input/ClickDetector.h"
#include "input/DragDetector.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "ui/UI_Windows.h"

namespace tw {

bool TapRule::Allows(bool& uiTouched, bool checksFullScreen) {
    const DragDetector* detector = DragDetector::Instance();
    const bool released = detector == nullptr || detector->scene().input().pointerUp;
    // Outside the release frame the flag keeps its last value, and that value decides.
    if (released) uiTouched = ClickDetector::IsPointerOverUIObject();
    if (uiTouched) return false;
    if (detector != nullptr && detector->drag) return false;
    const UI_Windows* windows = UI_Windows::Instance();
    return !(checksFullScreen && windows != nullptr && windows->anyFullscreenPanelOpened);
}

}  // namespace tw
