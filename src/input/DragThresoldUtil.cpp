/*
 * Scales the interface's drag threshold once by the screen's density; on a dense screen a second
 * run would scale the already scaled value again.
 */
#include "input/DragThresoldUtil.h"

#include <algorithm>

#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"

namespace tw {

int DragThresoldUtil::Threshold(int pixels, float dpi) {
    // 10 pixels at 400 dpi give 25; at 120 dpi they give 7, so 10 stays.
    return std::max(pixels, static_cast<int>(dpi * static_cast<float>(pixels) / 160.0f));
}

void DragThresoldUtil::Start() {
    eventSystem = &scene().ui();
    const int pixels = static_cast<int>(eventSystem->dragThreshold);
    eventSystem->dragThreshold = static_cast<float>(Threshold(pixels, scene().input().dpi));
}

}  // namespace tw
