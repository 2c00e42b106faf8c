#include "platform/ui/UiEvenRow.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"

namespace tw {

void UiEvenRow::Update() {
    std::vector<UiRect*> shown;
    for (const Transform* child : transform().Children()) {
        GameObject& o = child->gameObject();
        UiRect* rect = o.GetComponent<UiRect>();
        if (rect != nullptr && o.activeSelf()) shown.push_back(rect);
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
