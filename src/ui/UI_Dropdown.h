#pragma once
// The list from which the player picks a golden worker's producer. Item i
// stands for producer i and can be chosen only while producer i is built.
// The header toggles the list; choosing an item sets the worker's
// specialisation (in the database and on the worker) and closes the list.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"

namespace tw {

class DataBase;
class F_Office;

class UI_Dropdown : public Component {
public:
    static constexpr float kOpenArrow = 270.0f;  // degrees about the screen's normal
    static constexpr float kClosedArrow = 90.0f;

    Ref<DataBase> dataBase;
    Ref<F_Office> f_office;
    int currentActiveItem = 0;
    int idx = 0;  // which golden worker the list belongs to
    bool dropDownOpened = false;
    Ref<GameObject> panel;
    Ref<UiRect> checkmark;
    Ref<UiRect> arrow;
    std::vector<Ref<UiLabel>> texts_items;
    Ref<UiLabel> text_header;
    std::vector<Ref<UiButton>> buttons;
    Vec4 color_text_active{1.0f};
    Vec4 color_text_inactive{0.5f, 0.5f, 0.5f, 1.0f};
    // The arrow's turn; the interface model draws rects unturned, so the look reads it.
    float arrowAngle = kClosedArrow;

    // Where the tick stands beside item `item`.
    static Vec2 CheckmarkPosition(int item);

    void OpenDropdown();
    void SetItem(int _nr);

    void Start() override;

private:
    void Close();
};

}  // namespace tw
