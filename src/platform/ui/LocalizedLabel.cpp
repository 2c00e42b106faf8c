/*
 * Writes a key's text into the object's UiLabel through Refresh, which Bind, OnEnable and the
 * subscription's callback all call.
 */
#include "platform/ui/LocalizedLabel.h"

#include "platform/scene/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/UiLabel.h"

namespace tw {

void LocalizedLabel::Bind(std::string key, std::shared_ptr<const LocalizationParams> params) {
    key_ = std::move(key);
    params_ = std::move(params);
    Refresh();
}

void LocalizedLabel::Refresh() {
    UiLabel* label = gameObject().GetComponent<UiLabel>();
    // Without a label or a key the shown text stays as it is.
    if (label == nullptr || key_.empty()) return;
    const Localization* localization = Services::Get().localization;
    if (localization == nullptr) {
        label->text = key_;
    } else {
        label->text = params_ ? localization->Get(key_, *params_) : localization->Get(key_);
    }
}

void LocalizedLabel::OnEnable() {
    // Keeps the pointer subscribed to, so OnDisable leaves that same service.
    subscribed_ = Services::Get().localization;
    if (subscribed_ != nullptr) subscribed_->Subscribe(this, [this] { Refresh(); });
    // Picks up a language change missed while unsubscribed.
    Refresh();
}

void LocalizedLabel::OnDisable() {
    if (subscribed_ != nullptr) subscribed_->Unsubscribe(this);
    subscribed_ = nullptr;
}

}  // namespace tw
