#pragma once
// One button of the language panel: the language at position `idx` of the
// language table, under its own name. The chosen one is red with a white
// title and its checkmark; the others bluish with a grey title.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

namespace tw {

class UI_Button_Language : public Component {
public:
    Vec4 color_red{0.878f, 0.314f, 0.290f, 1.0f};
    Vec4 color_bluish{0.169f, 0.290f, 0.478f, 1.0f};
    Vec4 color_white{1.0f};
    Vec4 color_grey{0.66f, 0.70f, 0.77f, 1.0f};
    Ref<UiImage> background;
    Ref<GameObject> checkmark_true, checmark_false;
    Ref<UiLabel> text_title;
    int idx = 0;

    void ShowChosen(bool chosen);
};

}  // namespace tw
