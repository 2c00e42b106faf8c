/*
 * Computes a layer's scale factor and tells the canvas what a changed setting makes stale: the
 * layout for resolution and match, the tree for the sort order.
 */
#include "platform/ui/UiScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"

namespace tw {

void UiScaler::SetReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    Changed();
}

void UiScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    Changed();
}

void UiScaler::SetSortOrder(int order) {
    sortOrder_ = order;
    // The sort order decides where the layer's nodes stand in the tree, so a new layout alone
    // would not be enough.
    scene().ui().MarkStructureDirty();
}

float UiScaler::ScaleFactor(Vec2 screenSize) const {
    return ScaleFactor(screenSize, referenceResolution_, match_);
}

float UiScaler::ScaleFactor(Vec2 screenSize, Vec2 reference, float match) {
    // A minimised window reports no size; keep the layout finite.
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    // Ratios of 1 and 4 at match 0.5 have logs 0 and 2, which blend to 1 and give a factor of 2.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void UiScaler::OnEnable() { scene().ui().AddLayer(*this); }

void UiScaler::OnDisable() { scene().ui().RemoveLayer(*this); }

void UiScaler::Changed() { scene().ui().MarkLayoutDirty(); }

}  // namespace tw
