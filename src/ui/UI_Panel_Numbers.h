#pragma once
// How large amounts read: three examples, each an amount in the short style
// of the buttons beside the same amount in the long style of the counters,
// both from IntegerSystem, refilled at once when the language changes.
#include <array>

#include "platform/scene/Ref.h"
#include "platform/ui/UiLabel.h"
#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Numbers : public UI_Panel<UI_Panel_Numbers> {
public:
    // Millions, trillions, and decillions, the first scale whose mark is built of pieces.
    static constexpr std::array<double, 3> kExamples{1234567.0, 4.56e12, 7.89e33};

    Ref<UiLabel> text_ex_1, text_ex_2, text_ex_3;

    void SetPanel();
    void ClosePanel() {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tw
