/*
 * Keeps a slider's value inside its range: the other setters here end in SetValue, which passes
 * the value through Keep and notifies only when the kept value differs.
 */
#include "platform/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"

namespace tw {

float UiSlider::NormalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range > 0.0f ? (value_ - minValue_) / range : 0.0f;
}

void UiSlider::SetValue(float value) {
    const float kept = Keep(value);
    if (kept == value_) return;
    value_ = kept;
    onChange.Invoke();
}

void UiSlider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void UiSlider::SetMinValue(float min) {
    minValue_ = min;
    // std::clamp needs min <= max, so a minimum above the maximum takes the maximum along: range
    // 0..1 with min 3 becomes 3..3, and the value becomes 3.
    maxValue_ = std::max(maxValue_, min);
    SetValue(value_);
}

void UiSlider::SetMaxValue(float max) {
    maxValue_ = max;
    minValue_ = std::min(minValue_, max);
    SetValue(value_);
}

void UiSlider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float UiSlider::Keep(float value) const {
    // NaN never equals itself, so once stored it would pass for a change on each set.
    if (!std::isfinite(value)) value = minValue_;
    if (wholeNumbers_) value = std::round(value);
    return std::clamp(value, minValue_, maxValue_);
}

void UiSlider::FollowPointer(Vec2 screenPoint) {
    const UiRect* rect = gameObject().GetComponent<UiRect>();
    if (rect == nullptr) return;
    const UiBox box = rect->ScreenBox();
    if (box.Size().x <= 0.0f) return;
    SetNormalizedValue((screenPoint.x - box.min.x) / box.Size().x);
}

}  // namespace tw
