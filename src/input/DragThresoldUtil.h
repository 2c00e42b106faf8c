#pragma once
// Keeps the interface's drag threshold the same finger travel on every
// screen: once, when it starts, a threshold of t pixels becomes the larger of
// t and dpi x t / 160 (whole pixels), so lists and sliders need as far a
// move on a dense phone as on a 160 dpi one, and never less than t.
#include "platform/scene/Component.h"

namespace tw {

class UiCanvas;

class DragThresoldUtil : public Component {
public:
    UiCanvas* eventSystem = nullptr;  // the interface's pointer dispatcher, found when it starts

    void Start() override;
    // The threshold for a screen of `dpi` and a base threshold of `pixels`.
    static int Threshold(int pixels, float dpi);
};

}  // namespace tw
