/*
 * Looks up the scene through the drag detector and tests the primary pointer's position against
 * its interface; without a detector the answer is no.
 */
#include "input/ClickDetector.h"

#include "input/DragDetector.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"

namespace tw {

bool ClickDetector::IsPointerOverUIObject() {
    const DragDetector* detector = DragDetector::Instance();
    if (detector == nullptr) return false;
    Scene& scene = detector->scene();
    return scene.ui().IsPointerOverUi(scene.input().pointerPosition);
}

}  // namespace tw
