/*
 * Draws each icon as a stack of filled shapes through the painter, later shapes over earlier ones.
 * Draw picks the icon by sprite index, and the shapes are placed by fractions of the box, so an
 * icon scales with its text. The fade is applied to every colour separately, not to the finished
 * icon.
 */
#include "UiIcons.h"

#include <array>

#include "Fonts.h"
#include "Palette.h"

namespace tw {

namespace {

using palette::Hex;

// Multiplies the colour's own opacity and does not replace it, so a translucent colour fades in
// proportion.
Vec4 Faded(Vec4 c, float alpha) { return Vec4(Vec3(c), c.w * alpha); }

// A point of the icon's unit square inside the box.
Vec2 At(const UiBox& box, float x, float y) { return box.min + box.Size() * Vec2(x, y); }

// The figures are edges measured from the box's top left corner, not margins: 0.17 to 0.83 leaves
// 0.66 of the width.
UiBox Inset(const UiBox& box, float x0, float y0, float x1, float y1) {
    return {At(box, x0, y0), At(box, x1, y1)};
}

// A triangle uses three of the four points; `count` keeps the last one out of the polygon.
struct Facet {
    std::array<Vec2, 4> points;
    int count;
    Vec4 color;
};

}  // namespace

void UiIcons::Draw(int sprite, const UiBox& box, float alpha) {
    if (alpha <= 0.0f) return;
    if (sprite == kMoney)
        Coin(box, alpha);
    else if (sprite == kGems)
        Gem(box, alpha);
    else
        Token(box, alpha);
}

void UiIcons::Coin(const UiBox& box, float alpha) {
    const float side = box.Size().y;
    // The coin's edge shows below its face, so it reads as a thick disc.
    painter_.Ellipse(Inset(box, 0.04f, 0.1f, 0.96f, 0.98f), Faded(Hex(0xB8741A), alpha),
                     Faded(Hex(0x96580F), alpha));
    const UiBox face = Inset(box, 0.04f, 0.02f, 0.96f, 0.9f);
    painter_.Ellipse(face, Faded(Hex(0xFFE58A), alpha), Faded(Hex(0xF2A91C), alpha));
    // Shares the face's centre, at 0.46 of the height, and runs its gradient the other way, which
    // sets the middle apart from the rim.
    const UiBox inner = Inset(box, 0.17f, 0.14f, 0.83f, 0.78f);
    painter_.Ellipse(inner, Faded(Hex(0xF5B62C), alpha), Faded(Hex(0xFFD867), alpha));
    // The font is chosen by its size in pixels but drawn at a size in points: a side of 20 at 2
    // pixels per point asks for 24.8 and draws at 12.4. Without a font the coin stays blank.
    ImFont* font = fonts_.label(side * 0.62f * pixelsPerPoint_);
    if (font == nullptr) return;
    const float size = side * 0.62f;
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.0f, "$");
    const Vec2 centre = inner.Center();
    const ImVec2 at(centre.x - extent.x * 0.5f, centre.y - size * 0.52f);
    // The pale copy, 3% of the side lower, goes first so that the dark sign covers all but its
    // lower edge.
    painter_.list().AddText(font, size, ImVec2(at.x, at.y + side * 0.03f),
                            UiPainter::Color(Faded(Hex(0xFFF1C2), alpha * 0.8f)), "$");
    painter_.list().AddText(font, size, at, UiPainter::Color(Faded(Hex(0xB8700F), alpha)), "$");
}

void UiIcons::Gem(const UiBox& box, float alpha) {
    const Vec4 lightest = Faded(Hex(0xE4FCFF), alpha);
    const Vec4 light = Faded(Hex(0x9BEBFF), alpha);
    const Vec4 mid = Faded(Hex(0x45C6F2), alpha);
    const Vec4 dark = Faded(Hex(0x1F8ED6), alpha);
    const Vec4 darkest = Faded(Hex(0x1565AE), alpha);
    const float top = 0.14f, girdle = 0.4f, tip = 0.94f;
    // Neighbouring facets repeat the same corners, so a corner has to be moved in each facet that
    // uses it or a gap opens.
    const Facet facets[] = {
        {{At(box, 0.03f, girdle), At(box, 0.24f, top), At(box, 0.36f, girdle)}, 3, light},
        {{At(box, 0.24f, top), At(box, 0.76f, top), At(box, 0.64f, girdle), At(box, 0.36f, girdle)},
         4,
         lightest},
        {{At(box, 0.76f, top), At(box, 0.97f, girdle), At(box, 0.64f, girdle)}, 3, mid},
        {{At(box, 0.03f, girdle), At(box, 0.36f, girdle), At(box, 0.5f, tip)}, 3, mid},
        {{At(box, 0.36f, girdle), At(box, 0.64f, girdle), At(box, 0.5f, tip)}, 3, dark},
        {{At(box, 0.64f, girdle), At(box, 0.97f, girdle), At(box, 0.5f, tip)}, 3, darkest},
    };
    for (const Facet& f : facets) {
        painter_.Polygon(std::vector<Vec2>(f.points.begin(), f.points.begin() + f.count), f.color);
    }
    // A glint on the table.
    const Vec2 glint = At(box, 0.38f, 0.24f);
    // In a box 100 high r is 7, so the glint is a diamond reaching 11.2 up and down and 3.15 to
    // each side.
    const float r = box.Size().y * 0.07f;
    painter_.Polygon({glint + Vec2(0, -r * 1.6f), glint + Vec2(r * 0.45f, 0),
                      glint + Vec2(0, r * 1.6f), glint + Vec2(-r * 0.45f, 0)},
                     Faded(Hex(0xFFFFFF), alpha * 0.95f));
}

void UiIcons::Token(const UiBox& box, float alpha) {
    painter_.Ellipse(Inset(box, 0.08f, 0.08f, 0.92f, 0.92f), Faded(Hex(0xC9D3DE), alpha),
                     Faded(Hex(0x8A97A8), alpha));
}

}  // namespace tw
