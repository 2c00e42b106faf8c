/*
 * Builds the strings that panels show and writes them into their widgets. Fixed words go through
 * the Localization service, numbers through snprintf or IntegerSystem. The service and the widgets
 * may both be absent: texts then fall back to their keys, and writes and subscriptions do nothing.
 */
#include "ui/PanelTexts.h"

#include <cmath>
#include <cstdio>

#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "state/IntegerSystem.h"

namespace tw {

std::string Translated(const std::string& key) {
    const Localization* localization = Services::Get().localization;
    return localization != nullptr ? localization->Get(key) : key;
}

std::string LevelText(int level) { return Translated("level") + " " + std::to_string(level); }

std::string MaxLevelText(int level) {
    const Localization* localization = Services::Get().localization;
    LocalizationParams params;
    params.Set("0", std::to_string(level));
    return localization != nullptr ? localization->Get("max_level_value", params)
                                   : "max_level_value " + std::to_string(level);
}

// The * in the format takes its precision from the decimals argument.
std::string PerMinuteText(float perMinute, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f/min", decimals, static_cast<double>(perMinute));
    return text;
}

// %.7g drops trailing zeros and switches to an exponent once the number needs more than seven
// digits before the point: 12345678 becomes 1.234568e+07.
std::string GeneralText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// Rounds to the nearest whole percent, halves away from zero: 0.125 gives 12.5 and shows as +13%.
std::string PercentText(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "+%ld%%", std::lround(fraction * 100.0f));
    return text;
}

std::string MoneyText(double price) {
    return IntegerSystem::Double_ShortFormat(price, "money", true, true);
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (UiLabel* l = label.Get()) l->text = text;
}

// Setting the value without notifying keeps a refresh from code from reaching the slider's change
// listeners as if the player had moved it.
void SetSliderValue(const Ref<UiSlider>& slider, float value) {
    if (UiSlider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

// The owner pointer is the key for unsubscribing. A panel whose refill captures itself must call
// StopFollowingLanguage before it is destroyed, or the next language change would call into a dead
// object.
void FollowLanguage(const void* owner, std::function<void()> refill) {
    if (Localization* localization = Services::Get().localization)
        localization->Subscribe(owner, std::move(refill));
}

void StopFollowingLanguage(const void* owner) {
    if (Localization* localization = Services::Get().localization) localization->Unsubscribe(owner);
}

}  // namespace tw
