#pragma once
// A value between minValue and maxValue, left to right. Pressing the track
// sets the value under the pointer and dragging follows it. The value is kept
// inside the range (and whole with wholeNumbers) whatever sets it; onChange
// handlers read value().
#include "platform/core/Delegate.h"
#include "platform/ui/UiSelectable.h"

namespace tw {

class UiSlider : public UiSelectable {
public:
    Delegate onChange;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float NormalizedValue() const;

    // Notify onChange when the kept value changes.
    void SetValue(float value);
    void SetNormalizedValue(float t);
    void SetValueWithoutNotify(float value) { value_ = Keep(value); }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);

protected:
    void OnPointerDown(Vec2 screenPoint) override { FollowPointer(screenPoint); }
    void OnPointerDrag(Vec2 screenPoint) override { FollowPointer(screenPoint); }
    bool TakesDrag() const override { return true; }

private:
    float Keep(float value) const;
    void FollowPointer(Vec2 screenPoint);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace tw
