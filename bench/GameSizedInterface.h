/*
 * Builds a whole interface once, in the constructor, and leaves it to the caller through public
 * members. The HUD goes on layer 0 and the panels on layer 1. points lists positions within the
 * 1080 × 1920 screen, and rect gives one element to work on, which belongs to scene.
 */
#pragma once
#include <vector>

#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {

// An interface of 2,000 elements shaped like the game's: a HUD of 200 and 18
// full-screen panels of 100 (a view group, a background, 11 cards of a button
// with an icon, a title and a price, and 55 decorations); one panel shown.
class GameSizedInterface {
public:
    GameSizedInterface() {
        scene.input().screenSize = Vec2(1080, 1920);
        GameObject& hud = scene.ui().CreateLayer("hud", 0);
        for (int i = 0; i < 200; ++i) {
            GameObject& o = Element(hud, Vec2((i % 10) / 10.0f, (i / 10) / 20.0f), Vec2(90, 80));
            // Multiples of four are even, so each button also gets an image: 50 buttons, 100
            // images and 100 labels in all.
            if (i % 4 == 0) o.AddComponent<UiButton>();
            if (i % 2 == 0)
                o.AddComponent<UiImage>();
            else
                o.AddComponent<UiLabel>();
        }
        GameObject& panels = scene.ui().CreateLayer("panels", 1);
        // The 17 hidden panels are still built in full, so 1,700 of the elements belong to panels
        // that are not shown.
        for (int p = 0; p < 18; ++p) AddPanel(panels, p == 7);
        // The first panel, which is a hidden one, since only panel 7 is shown.
        rect = panels.transform().GetChild(0)->gameObject().GetComponent<UiRect>();
    }

    Scene scene;
    UiRect* rect = nullptr;
    std::vector<Vec2> points = {{540, 960}, {100, 100}, {1000, 1800}, {300, 1500},
                                {800, 400}, {20, 1900}, {1070, 10},   {540, 200}};

private:
    GameObject& Element(GameObject& parent, Vec2 anchor, Vec2 size) {
        GameObject& o = scene.CreateObject("e", &parent);
        o.AddComponent<UiRect>().Place(anchor, size);
        return o;
    }

    // A panel is 1 + 11 × 4 + 55 = 100 elements, so 18 panels and the HUD's 200 make 2,000, not
    // counting the two layer objects.
    void AddPanel(GameObject& layer, bool shown) {
        GameObject& panel = Element(layer, Vec2(0.5f), Vec2(1080, 1920));
        panel.AddComponent<UiViewGroup>().SetShown(shown);
        panel.AddComponent<UiImage>();
        for (int c = 0; c < 11; ++c) {
            GameObject& card = Element(panel, Vec2(0.5f, 0.05f + c * 0.09f), Vec2(1000, 150));
            card.AddComponent<UiButton>();
            card.AddComponent<UiImage>();
            // The icon, title and price take no raycasts, which leaves a point over them to the
            // card.
            Element(card, Vec2(0.1f, 0.5f), Vec2(120, 120)).AddComponent<UiImage>().raycastTarget =
                false;
            Element(card, Vec2(0.5f, 0.7f), Vec2(500, 50)).AddComponent<UiLabel>().raycastTarget =
                false;
            Element(card, Vec2(0.8f, 0.3f), Vec2(200, 50)).AddComponent<UiLabel>().raycastTarget =
                false;
        }
        // 11 columns by 5 rows: the last, 54, gets the anchor (10/11, 4/5).
        for (int d = 0; d < 55; ++d)
            Element(panel, Vec2((d % 11) / 11.0f, (d / 11) / 5.0f), Vec2(40, 40))
                .AddComponent<UiImage>();
    }
};

}  // namespace tw
