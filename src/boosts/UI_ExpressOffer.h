#pragma once
// The three express panels (producers, entrances, departures): the offer of
// an instant boost for a video or gems, with its length, 10 s per elite level
// more than 30 s, in the localised "+30seconds".
#include <memory>
#include <string>

#include "boosts/AdOffer.h"
#include "boosts/Ads_Controller.h"
#include "platform/services/LocalizationParams.h"
#include "platform/ui/LocalizedLabel.h"
#include "ui/UI_Panel.h"

namespace tw {

template <class T>
class UI_ExpressOffer : public UI_Panel<T> {
public:
    AdOffer offer;
    Ref<LocalizedLabel> text_bonus;

    void SetPanel() {
        offer.SetPanel();
        params_->Set("0", std::to_string(Ads_Controller::ExpressSeconds(offer.kind)));
        if (LocalizedLabel* bonus = text_bonus.Get()) bonus->Bind("+30seconds", params_);
    }
    void ClosePanel() { offer.ClosePanel(); }

private:
    std::shared_ptr<LocalizationParams> params_ = std::make_shared<LocalizationParams>();
};

}  // namespace tw
