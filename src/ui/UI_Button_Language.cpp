/*
 * Switches the button between chosen and unchosen looks: both checkmark objects are toggled as
 * opposites, and an unset reference just leaves its part unchanged.
 */
#include "ui/UI_Button_Language.h"

#include "platform/scene/GameObject.h"

namespace tw {

void UI_Button_Language::ShowChosen(bool chosen) {
    if (UiImage* image = background.Get()) image->color = chosen ? color_red : color_bluish;
    if (GameObject* mark = checkmark_true.Get()) mark->SetActive(chosen);
    if (GameObject* mark = checmark_false.Get()) mark->SetActive(!chosen);
    if (UiLabel* title = text_title.Get()) title->color = chosen ? color_white : color_grey;
}

}  // namespace tw
