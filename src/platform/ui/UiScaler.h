#pragma once
// The screen scaler of one interface layer: maps the layout's reference
// resolution to the window. The scale factor blends, in log space, the width
// ratio (match 0) and the height ratio (match 1), so a window twice as wide
// and half as high as the reference gets a factor of 1 at match 0.5.
// On a root object it makes that object a layer of the canvas.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tw {

class UiScaler : public Component {
public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return match_; }
    int sortOrder() const { return sortOrder_; }  // higher layers are drawn over lower ones

    void SetReferenceResolution(Vec2 resolution);
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    void SetSortOrder(int order);

    float ScaleFactor(Vec2 screenSize) const;
    static float ScaleFactor(Vec2 screenSize, Vec2 reference, float match);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    Vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    int sortOrder_ = 0;
};

}  // namespace tw
