#include "platform/ui/UiEvenRow.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"

namespace tw {

void UiEvenRow::Update() {
    // A child shown or hidden, added, removed or re-ordered enables, disables or
    // moves its rect, which the canvas counts as a change of its tree (so does
    // showing the row again with shown children).
    const std::uint64_t structure = scene().ui().structureVersion();
    if (structure == seenStructure_) return;
    seenStructure_ = structure;
    std::vector<UiRect*> shown;
    for (const Transform* child : transform().Children()) {
        UiRect* rect = child->gameObject().GetComponent<UiRect>();
        if (rect != nullptr && rect->IsActiveAndEnabled()) shown.push_back(rect);
    }
    if (std::equal(shown.begin(), shown.end(), placed_.begin(), placed_.end())) return;
    Place(shown);
}

void UiEvenRow::Place(const std::vector<UiRect*>& shown) {
    const auto count = static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        UiRect& rect = *shown[i];
        const float x = (static_cast<float>(i) + 0.5f) / count;
        rect.SetAnchors(Vec2(x, rect.anchorMin().y), Vec2(x, rect.anchorMax().y));
        rect.SetAnchoredPosition(Vec2(0.0f, rect.anchoredPosition().y));
        rect.SetPivot(Vec2(0.5f, rect.pivot().y));
    }
    placed_.assign(shown.begin(), shown.end());
}

}  // namespace tw
