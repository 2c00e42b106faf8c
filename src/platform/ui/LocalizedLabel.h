#pragma once
// Keeps the UiLabel on its object showing the translation of `key`, filled
// from `params` when set, and refreshes it whenever the language changes while
// the label is enabled. The params are read at each refresh: give a label
// params that hold its values for as long as it shows them.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/LocalizationParams.h"

namespace tw {

class Localization;

class LocalizedLabel : public Component {
public:
    void Bind(std::string key, std::shared_ptr<const LocalizationParams> params = nullptr);
    const std::string& key() const { return key_; }
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    std::shared_ptr<const LocalizationParams> params_;
    Localization* subscribed_ = nullptr;  // services outlive scenes
};

}  // namespace tw
