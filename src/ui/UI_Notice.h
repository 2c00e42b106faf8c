#pragma once
// Shows what the game must tell the player about their progress (Services'
// notices, in the language shown when each is read: a damaged save kept aside, a record that could
// not be read, a save that failed), one at a time for kShowSeconds each, in a strip under the top
// bar. The store's own notices are collected every frame. A message panel
// may take this over; until then this strip is the only reader.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiLabel.h"

namespace tw {

class UI_Notice : public Component {
public:
    static constexpr float kShowSeconds = 8.0f;

    Ref<GameObject> panel;  // shown while a notice is read
    Ref<UiLabel> text;

    void Start() override;
    void Update() override;

private:
    float shownFor_ = 0.0f;
};

}  // namespace tw
