#pragma once
// One built producer's line in the statistics panel: its name, level, car
// value, income per minute, processing time, speed level and working lines;
// its button opens that producer's panel, which returns here when it closes.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

namespace tw {

class DataBase;

class UI_Card_Stats : public Component {
public:
    static constexpr int kLastIcon = 19;  // main level 20 shows the icon of 19

    Ref<DataBase> dataBase;
    int idx = 0;
    Ref<UiLabel> text_name, text_lvl_name, text_lvl, text_value, text_income, text_productionTime,
        text_prodSpeed_lvl, text_lines_lvl;
    Ref<UiImage> img_icon;

    void SetCard(int _idx);
    void ButtonOpenProducerPanel();
};

}  // namespace tw
