#include "scenes/HudBuilder.h"

#include "platform/ui/UiViewGroup.h"
#include "scenes/UiLayoutBuilder.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Notice.h"

namespace tw {

UI_Hud& HudBuilder::Build() {
    UiLayoutBuilder layout(scene_, layout_);
    GameObject& root = layout.Build();
    root.AddComponent<UiViewGroup>();
    UI_Hud& hud = root.AddComponent<UI_Hud>();
    hud.topPanel_background = layout.Element("topPanel_background");
    hud.text_money = layout.Component<UiLabel>("text_money");
    hud.text_gems = layout.Component<UiLabel>("text_gems");
    UI_Notice& notice = hud.gameObject().AddComponent<UI_Notice>();
    notice.panel = layout.Element("notice");
    notice.text = layout.Component<UiLabel>("text_notice");
    return hud;
}

}  // namespace tw
