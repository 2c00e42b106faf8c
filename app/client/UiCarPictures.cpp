/*
 * Draws a car in side view from a row of proportions and a paint colour. TypeOf turns a picture's
 * name into a row number, and Draw paints the backdrop, then the car, from back to front: cabin,
 * glass, body, lamp, wheels. That order matters, because each part hides the edges of those before
 * it. The shapes are fractions of the box, so one table serves every size, and alpha is multiplied
 * into each colour.
 */
#include "UiCarPictures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace tw {

// Fractions of the picture: the body's length and height, where the cabin
// starts and ends along the body (from its rear), the cabin's height (0: an
// open car), the wheels' radius, and the paint.
struct UiCarPictures::Shape {
    // Length is a fraction of the box's width, height and cabinHeight are fractions of its height,
    // and cabinFrom and cabinTo are fractions of the body's own length. The wheel is taken from
    // the width and scaled down again in Body.
    float length, height, cabinFrom, cabinTo, cabinHeight, wheel;
    Vec4 paint;
};

namespace {

constexpr Vec4 Rgb(int hex) {
    return Vec4(float((hex >> 16) & 255) / 255.0f, float((hex >> 8) & 255) / 255.0f,
                float(hex & 255) / 255.0f, 1.0f);
}

// The row's position is the type number in the picture's name. Adding or removing rows also means
// changing the upper bound in Draw, which is written out there.
constexpr std::array<UiCarPictures::Shape, 12> kShapes{{
    {0.60f, 0.17f, 0.12f, 0.86f, 0.21f, 0.085f, Rgb(0xF2C94C)},  // city runabout
    {0.70f, 0.17f, 0.05f, 0.74f, 0.20f, 0.090f, Rgb(0x2BB3A0)},  // hatchback
    {0.82f, 0.15f, 0.26f, 0.70f, 0.17f, 0.085f, Rgb(0xD64545)},  // saloon
    {0.84f, 0.15f, 0.04f, 0.72f, 0.18f, 0.085f, Rgb(0x3F7FD8)},  // estate
    {0.78f, 0.22f, 0.05f, 0.70f, 0.20f, 0.120f, Rgb(0x4E8B3A)},  // off-roader
    {0.74f, 0.13f, 0.38f, 0.62f, 0.07f, 0.085f, Rgb(0xF07B2B)},  // roadster
    {0.80f, 0.13f, 0.26f, 0.68f, 0.13f, 0.085f, Rgb(0x8E5BD0)},  // coupe
    {0.94f, 0.14f, 0.18f, 0.76f, 0.16f, 0.080f, Rgb(0x2A2D34)},  // limousine
    {0.86f, 0.13f, 0.22f, 0.66f, 0.13f, 0.090f, Rgb(0xB8C2CC)},  // grand tourer
    {0.86f, 0.22f, 0.04f, 0.72f, 0.20f, 0.125f, Rgb(0x8B1E2D)},  // super SUV
    {0.84f, 0.11f, 0.30f, 0.66f, 0.10f, 0.085f, Rgb(0x9BD13B)},  // supercar
    {0.88f, 0.10f, 0.34f, 0.66f, 0.09f, 0.085f, Rgb(0xD4AF37)},  // hypercar
}};

Vec4 Faded(Vec4 c, float alpha) { return Vec4(Vec3(c), c.w * alpha); }

}  // namespace

int UiCarPictures::TypeOf(const std::string& picture) {
    const std::string prefix = kPrefix;
    // Exactly two characters must follow the prefix, so "prestige_car_7" and "prestige_car_007"
    // both give -1.
    if (picture.size() != prefix.size() + 2 || picture.compare(0, prefix.size(), prefix) != 0)
        return -1;
    const char* digits = picture.c_str() + prefix.size();
    if (digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9') return -1;
    const int type = std::atoi(digits);
    // Two digits reach 99, but only rows of the table count: "prestige_car_11" gives 11,
    // "prestige_car_12" gives -1.
    return type < static_cast<int>(kShapes.size()) ? type : -1;
}

void UiCarPictures::Draw(int type, const UiBox& box, float alpha) {
    Backdrop(box, alpha);
    // The clamp keeps the index inside the table, so -1 from TypeOf would be drawn as the first
    // car; a caller that wants nothing drawn has to test for it.
    Body(kShapes[static_cast<std::size_t>(std::clamp(type, 0, 11))], box, alpha);
}

void UiCarPictures::Backdrop(const UiBox& box, float alpha) {
    const float radius = std::min(box.Size().x, box.Size().y) * 0.08f;
    painter_.Box(box, radius, Faded(Rgb(0xDCE8F5), alpha), Faded(Rgb(0xF7F9FC), alpha));
    // The floor begins at 0.78 of the height and the wheels touch the ground at 0.80, so the car
    // stands on the floor and not on its edge.
    const float floorY = box.min.y + box.Size().y * 0.78f;
    painter_.Box({Vec2(box.min.x, floorY), box.max}, radius, Faded(Rgb(0xC3CCD8), alpha),
                 Faded(Rgb(0xAEB8C6), alpha), ImDrawFlags_RoundCornersBottom);
}

// In a box of 200 by 100 at the origin, the saloon's body runs from x 18 to 182 and its cabin from
// about 61 to 133. The wheel radius is 9.35, the body spans y 56.6 to 71.6, and the roof is at
// 39.6.
void UiCarPictures::Body(const Shape& s, const UiBox& box, float alpha) {
    const Vec2 size = box.Size();
    const float groundY = box.min.y + size.y * 0.80f;
    const float wheelR = s.wheel * size.x * 0.55f;
    const float left = box.min.x + size.x * (1.0f - s.length) * 0.5f;
    const float right = left + size.x * s.length;
    const float bodyBottom = groundY - wheelR * 0.9f;
    const float bodyTop = bodyBottom - size.y * s.height;
    const Vec4 paint = Faded(s.paint, alpha);
    // The cabin first, so the body's top edge covers its foot.
    const float cabinLeft = left + (right - left) * s.cabinFrom;
    const float cabinRight = left + (right - left) * s.cabinTo;
    const float cabinTop = bodyTop - size.y * s.cabinHeight;
    // The front takes the full slope and the rear half of it, which gives a raked windscreen and a
    // steeper back.
    const float lean = (cabinRight - cabinLeft) * 0.22f;
    painter_.Polygon({Vec2(cabinLeft, bodyTop + 2.0f), Vec2(cabinLeft + lean * 0.5f, cabinTop),
                      Vec2(cabinRight - lean, cabinTop), Vec2(cabinRight, bodyTop + 2.0f)},
                     UiPainter::Shade(paint, -0.15f));
    const float inset = std::max(2.0f, size.y * 0.025f);
    // A cabin as low as the roadster's, 0.07, gets no glass: the inset would leave hardly any of
    // it.
    if (s.cabinHeight > 0.08f) {
        painter_.Polygon({Vec2(cabinLeft + inset, bodyTop),
                          Vec2(cabinLeft + lean * 0.5f + inset, cabinTop + inset),
                          Vec2(cabinRight - lean - inset * 0.5f, cabinTop + inset),
                          Vec2(cabinRight - inset * 1.5f, bodyTop)},
                         Faded(Rgb(0x2E4A66), alpha));
    }
    const float radius = (bodyBottom - bodyTop) * 0.45f;
    painter_.Box({Vec2(left, bodyTop), Vec2(right, bodyBottom)}, radius,
                 UiPainter::Shade(paint, 0.18f), UiPainter::Shade(paint, -0.12f));
    painter_.Box({Vec2(right - size.x * 0.025f, bodyTop + radius * 0.5f),
                  Vec2(right - size.x * 0.005f, bodyTop + radius)},
                 2.0f, Faded(Rgb(0xFFF3B0), alpha));
    const float wheelInset = (right - left) * 0.17f;
    // Centred one radius above the ground so the tyre just touches it. Drawn after the body, whose
    // lower edge lies a tenth of a radius below the wheel's centre, the tyre covers that edge.
    Wheel(Vec2(left + wheelInset, groundY - wheelR), wheelR, alpha);
    Wheel(Vec2(right - wheelInset, groundY - wheelR), wheelR, alpha);
}

void UiCarPictures::Wheel(Vec2 centre, float radius, float alpha) {
    painter_.Ellipse({centre - Vec2(radius), centre + Vec2(radius)}, Faded(Rgb(0x2B2B2B), alpha),
                     Faded(Rgb(0x111111), alpha));
    const float hub = radius * 0.5f;
    painter_.Ellipse({centre - Vec2(hub), centre + Vec2(hub)}, Faded(Rgb(0xD8DDE3), alpha),
                     Faded(Rgb(0x9AA3AD), alpha));
}

}  // namespace tw
