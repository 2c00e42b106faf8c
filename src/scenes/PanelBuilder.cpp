/*
 * Builds the frame shared by the panels: BuildLayer checks the layout against the catalogue row,
 * builds the elements, hides the root and adds the animator of the row's kind, and WireClose links
 * the close button to the window manager by field name.
 */
#include "scenes/PanelBuilder.h"

#include "platform/core/DataError.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiViewGroup.h"
#include "ui/UI_Panel_Fullscreen_Animator.h"
#include "ui/UI_Panel_SmallScreen_Animator.h"
#include "ui/UI_Windows.h"

namespace tw {

std::string PanelBuilder::LayerName(const UiPanelRow& row) {
    return "panel_" + std::string(row.field);
}

GameObject& PanelBuilder::BuildLayer() {
    const UiLayout& layout = ui_.layout();
    // Tested before Build, so a layout paired with the wrong row throws before its elements are
    // created.
    if (layout.name != LayerName(row_)) {
        throw DataError(layout.file, "layer.name", "expected \"" + LayerName(row_) + "\"");
    }
    GameObject& root = ui_.Build();
    root.AddComponent<UiViewGroup>().SetShown(false);
    UiRect& content = ui_.Component<UiRect>("content");
    // The slide starts at the height the layout gives the content.
    const float startY = content.anchoredPosition().y;
    if (row_.fullScreen()) {
        auto& animator = root.AddComponent<UI_Panel_Fullscreen_Animator>();
        animator.content = content;
        animator.toppanel = ui_.Component<UiRect>("toppanel");
        animator.contentPosYOnStart = startY;
    } else {
        auto& animator = root.AddComponent<UI_Panel_SmallScreen_Animator>();
        animator.content = content;
        animator.contentPosYOnStart = startY;
    }
    return root;
}

void PanelBuilder::WireClose(Component& panel) {
    // The handler keeps the field, not this builder, which may be gone when the button is pressed.
    ui_.Component<UiButton>("button_close").onPress.Subscribe(&panel, [field = row_.field] {
        if (UI_Windows* windows = UI_Windows::Instance()) windows->CloseByName(field);
    });
}

}  // namespace tw
