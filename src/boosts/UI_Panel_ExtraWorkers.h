#pragma once
// The offer of extra workers at once, for a video or gems, when producers
// lack workers: 10 for each one short, at most 50, and 10 when none is short
// any more by the time the panel opens.
#include "boosts/AdOffer.h"
#include "platform/scene/Ref.h"
#include "ui/UI_Panel.h"

namespace tw {

class UiLabel;

class UI_Panel_ExtraWorkers : public UI_Panel<UI_Panel_ExtraWorkers> {
public:
    static constexpr int kPerShortWorker = 10;
    static constexpr int kMost = 50;

    AdOffer offer;
    Ref<UiLabel> text_workers;

    // The workers offered for this many short: 10 each, at most 50, 10 for none.
    static int Offered(int shortOfWorkers);
    void SetPanel();
    void ClosePanel() { offer.ClosePanel(); }
};

}  // namespace tw
