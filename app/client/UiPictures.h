#pragma once
// The pictures an image's id names, drawn from shapes and tinted by the
// image's colour (sizes in layer units, so they scale with the layout):
//   ""            a plain rectangle
//   "round"       a rounded box          "pill"    fully rounded ends
//   "circle"      an ellipse             "ring"    a ring (progress circles)
//   "panel"       a card with a soft shadow
//   "button"      a raised button that sinks while pressed
//   "hud_topbar"  the HUD's top band, rounded below
//   "icon_money", "icon_gem"  the currency icons
//   "hand", "hand_up", "hand_right"  the tutorial's pointing hand, fingertip at the
//                 bottom / top / right
//   "tick"        a check mark (a state reached: built, at the last level)
//   "prestige_car_00" .. "prestige_car_11"  the car types (UiCarPictures)
//   level and booster badges  see UiBadges.h
// Any other id has no art yet: a rounded panel with an accent of its own.
#include <string>

#include "UiBadges.h"
#include "UiIcons.h"
#include "UiPainter.h"
#include "platform/ui/UiImage.h"

namespace tw {

struct UiPictureStyle {
    Vec4 color{1.0f};         // tint, opacity included
    float unitPoints = 1.0f;  // points per layer unit
    bool pressed = false;
};

class UiPictures {
public:
    UiPictures(UiPainter& painter, UiIcons& icons)
        : painter_(painter), icons_(icons), badges_(painter) {}

    void Draw(const std::string& picture, const UiBox& box, const UiPictureStyle& style,
              UiFillMethod fill = UiFillMethod::None, float amount = 1.0f);
    static bool HasArt(const std::string& picture);
    // The accent a picture without art gets: fixed per id, from the palette.
    static Vec4 AccentOf(const std::string& picture);

private:
    void Whole(const std::string& picture, const UiBox& box, const UiPictureStyle& style);
    void RadialFill(const std::string& picture, const UiBox& box, const UiPictureStyle& style,
                    float amount);
    void Rounded(const UiBox& box, float radius, const UiPictureStyle& style);
    void Hand(const UiBox& box, const UiPictureStyle& style, const std::string& picture);
    void Tick(const UiBox& box, Vec4 color);
    void Panel(const UiBox& box, const UiPictureStyle& style);
    void Button(const UiBox& box, const UiPictureStyle& style);
    void TopBar(const UiBox& box, const UiPictureStyle& style);
    void Placeholder(const std::string& picture, const UiBox& box, const UiPictureStyle& style);

    UiPainter& painter_;
    UiIcons& icons_;
    UiBadges badges_;
};

}  // namespace tw
