#pragma once
// Texts the panels build and show: a key's translation (the key itself while
// no table is loaded), "<Level> n", "<Max. level> n", rates, prices, and writing them into
// labels and sliders that may be missing; panels that fill their texts in
// code refill them when the language changes.
#include <functional>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"

namespace tw {

std::string Translated(const std::string& key);
// The translation of "level", a space and the level.
std::string LevelText(int level);
// The highest level, labelled as such ("Max. level 100"), to stand beside LevelText.
std::string MaxLevelText(int level);
// A rate with the given decimals and "/min" (20 with one shows as 20.0/min).
std::string PerMinuteText(float perMinute, int decimals);
// A number as the game's general format writes it (up to 7 digits: 9.92, 10).
std::string GeneralText(float value);
// "+", a fraction as a whole percentage, "%" (0.3 shows as +30%).
std::string PercentText(float fraction);
// A price in the short money format, with the money icon.
std::string MoneyText(double price);

void SetText(const Ref<UiLabel>& label, const std::string& text);
void SetSliderValue(const Ref<UiSlider>& slider, float value);

// `refill` runs at every language change until StopFollowingLanguage(owner).
void FollowLanguage(const void* owner, std::function<void()> refill);
void StopFollowingLanguage(const void* owner);

}  // namespace tw
