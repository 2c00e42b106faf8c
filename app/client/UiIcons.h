#pragma once
// The currency icons, drawn from shapes: <sprite=0> is a gold coin, <sprite=1>
// a cut gem. Any other sprite index draws a neutral token, so a wrong index
// shows rather than vanishes.
#include "UiPainter.h"

namespace tw {

class Fonts;

class UiIcons {
public:
    static constexpr int kMoney = 0;
    static constexpr int kGems = 1;

    UiIcons(UiPainter& painter, const Fonts& fonts, float pixelsPerPoint)
        : painter_(painter), fonts_(fonts), pixelsPerPoint_(pixelsPerPoint) {}

    // The icon filling the square box, faded by `alpha`.
    void Draw(int sprite, const UiBox& box, float alpha);

private:
    void Coin(const UiBox& box, float alpha);
    void Gem(const UiBox& box, float alpha);
    void Token(const UiBox& box, float alpha);

    UiPainter& painter_;
    const Fonts& fonts_;
    float pixelsPerPoint_;
};

}  // namespace tw
