#pragma once
#include "platform/core/Math.h"
#include "platform/ui/UiBox.h"

namespace tw {

class GameObject;
class UiGraphic;
class UiRect;
class UiScrollArea;
class UiSelectable;
class UiViewGroup;

// One element of the canvas's cached tree, in drawing order (parents before
// children, siblings in order, layers by sort order). The pointers are the
// element's live components and stay valid until the tree next changes.
struct UiNode {
    GameObject* object = nullptr;
    UiRect* rect = nullptr;
    UiGraphic* graphic = nullptr;
    UiSelectable* selectable = nullptr;
    UiScrollArea* scrollArea = nullptr;
    UiViewGroup* group = nullptr;
    bool mask = false;  // clips the children

    int parent = -1;
    int end = 0;  // one past the last node under it: its subtree is [own index, end)
    int layer = 0;
    int groupNode = -1;       // nearest node at or above with a view group
    int groupParent = -1;     // for a group node: the next group above it
    int selectableNode = -1;  // nearest node at or above with a control
    int scrollNode = -1;      // nearest node at or above with a scroll area

    Vec2 worldPivot{0.0f};  // layer units
    Vec2 worldScale{1.0f};
    Vec2 size{0.0f};
    UiBox canvasBox;                        // layer units, y up
    UiBox screenBox;                        // pixels, y down
    UiBox clip = UiBox::Everything();       // pixels: where it may be seen and hit
    UiBox childClip = UiBox::Everything();  // what its children inherit
};

// What a node inherits from the view groups above it.
struct UiGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace tw
