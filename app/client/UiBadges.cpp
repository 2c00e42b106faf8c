/*
 * Turns a picture's name into a badge built from polygons, ellipses and rounded boxes. Draw parses
 * the name and hands the work to the method for that kind, which lays the tile first and the
 * symbol over it, since later shapes cover earlier ones. Sizes are fractions of the box's shorter
 * side, so a badge scales with its box. The caller's alpha is multiplied into the colours on the
 * way down, and nothing is kept between calls.
 */
#include "UiBadges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Palette.h"

namespace tw {

namespace {

// Levels count from 0, so levels 0 to 4 make the first tier and 5 to 9 the second.
constexpr int kTierLevels = 5;
constexpr int kTeeth = 8;
constexpr float kPi = 3.14159265f;

// Bronze, silver, gold and crystal, one for each five main levels.
constexpr std::array<Vec4, 4> kTierMetal{palette::Hex(0xD08A4E), palette::Hex(0xD9E1EA),
                                         palette::Hex(0xF6C945), palette::Hex(0x8FE3F0)};

constexpr Vec4 kIncome = palette::Hex(0x3FB35A);
constexpr Vec4 kDiscount = palette::Hex(0x8E5BD8);
constexpr Vec4 kExpress = palette::Hex(0xF39A35);
constexpr Vec4 kWhite = palette::Hex(0xFFFFFF);

float Side(const UiBox& box) { return std::min(box.Size().x, box.Size().y); }

// Scales the alpha the colour already has instead of replacing it, so fades combine: 0.9 faded by
// 0.5 gives 0.45.
Vec4 WithAlpha(Vec4 color, float alpha) { return Vec4(Vec3(color), color.w * alpha); }

// Reads a whole number at `at`, moving past it; false when none is there.
bool ReadNumber(const std::string& text, std::size_t& at, int& value) {
    const std::size_t start = at;
    value = 0;
    // Four digits at most, so the value cannot pass 9999 or overflow. A longer number leaves its
    // fifth digit unread, and ParseLevelIcon then refuses the name because that digit is neither
    // the separator nor the end.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 4)
        value = value * 10 + (text[at++] - '0');
    return at > start;
}

}  // namespace

// The whole name has to match: "prodicon_2_7" gives producer 2 and level 7, while "prodicon_2",
// "prodicon_2_" and "prodicon_2_7x" give nothing.
std::optional<UiBadges::LevelIcon> UiBadges::ParseLevelIcon(const std::string& picture) {
    static const std::string prefix = "prodicon_";
    if (picture.rfind(prefix, 0) != 0) return std::nullopt;
    LevelIcon icon;
    std::size_t at = prefix.size();
    if (!ReadNumber(picture, at, icon.producer) || at >= picture.size() || picture[at] != '_')
        return std::nullopt;
    ++at;
    if (!ReadNumber(picture, at, icon.level) || at != picture.size()) return std::nullopt;
    return icon;
}

// Must accept the same names as Draw, which tests them again by itself: a new badge has to be
// added to both.
bool UiBadges::Draws(const std::string& picture) {
    return picture == "booster_income" || picture == "booster_discount" ||
           picture == "booster_express" || ParseLevelIcon(picture).has_value();
}

bool UiBadges::Draw(const std::string& picture, const UiBox& box, float alpha) {
    if (const auto icon = ParseLevelIcon(picture)) {
        Level(*icon, box, alpha);
    } else if (picture == "booster_income") {
        Income(box, alpha);
    } else if (picture == "booster_discount") {
        Discount(box, alpha);
    } else if (picture == "booster_express") {
        Express(box, alpha);
    } else {
        return false;
    }
    return true;
}

void UiBadges::Tile(const UiBox& box, Vec4 color) {
    const float radius = Side(box) * 0.22f;
    painter_.Box(box, radius, UiPainter::Shade(color, 0.12f), UiPainter::Shade(color, -0.35f));
    // The line never gets thinner than one unit: a side of 20 would give 0.6 and gets 1.
    painter_.Outline(box, radius, WithAlpha(UiPainter::Shade(color, 0.45f), 0.9f),
                     std::max(1.0f, Side(box) * 0.03f));
}

void UiBadges::Gear(Vec2 centre, float radius, Vec4 metal) {
    const float toothHalf = radius * 0.22f;
    // Eight tapered teeth, 45 degrees apart. Each starts at 0.7 of the radius, inside the disc
    // drawn next, so its square root is covered and only the part beyond the rim shows.
    for (int t = 0; t < kTeeth; ++t) {
        const float angle = 2.0f * kPi * static_cast<float>(t) / kTeeth;
        const Vec2 out(std::cos(angle), std::sin(angle));
        const Vec2 side(-out.y, out.x);
        const Vec2 base = centre + out * (radius * 0.7f);
        const Vec2 tip = centre + out * (radius * 1.18f);
        painter_.Polygon({base - side * toothHalf, tip - side * toothHalf * 0.8f,
                          tip + side * toothHalf * 0.8f, base + side * toothHalf},
                         metal);
    }
    const Vec2 r(radius);
    painter_.Ellipse({centre - r, centre + r}, UiPainter::Shade(metal, 0.25f),
                     UiPainter::Shade(metal, -0.2f));
    const Vec2 hole(radius * 0.38f);
    painter_.Ellipse({centre - hole, centre + hole}, Vec4(0.06f, 0.08f, 0.13f, metal.w),
                     Vec4(0.12f, 0.15f, 0.22f, metal.w));
}

void UiBadges::Level(const LevelIcon& icon, const UiBox& box, float alpha) {
    const auto& accents = palette::kProducerAccent;
    // The remainder wraps producers past the end of the accent table back to its start, so any
    // parsed number finds a colour.
    const Vec4 accent = accents[static_cast<std::size_t>(icon.producer) % accents.size()];
    Tile(box, WithAlpha(accent, alpha));
    // Level 7 gives 7 / 5 = 1, the second metal. From level 20 on the clamp holds the last metal,
    // while the pips go on cycling.
    const int tier =
        std::clamp(icon.level / kTierLevels, 0, static_cast<int>(kTierMetal.size()) - 1);
    const float side = Side(box);
    // Raised a little to leave room for the pips: in a square box the lowest tooth ends about 0.24
    // of the side below the middle, and the pips sit at 0.37.
    const Vec2 centre = box.Center() - Vec2(0.0f, side * 0.08f);
    Gear(centre, side * 0.27f, WithAlpha(kTierMetal[static_cast<std::size_t>(tier)], alpha));
    // One more than the remainder, so a tier's first level still shows a pip: level 5 has one,
    // level 7 three, level 9 five.
    const int pips = icon.level % kTierLevels + 1;
    const float pip = side * 0.075f;
    const float gap = side * 0.12f;
    const float y = box.max.y - side * 0.13f;
    for (int i = 0; i < pips; ++i) {
        // Centres the row for odd and even counts alike: three pips stand at -1, 0 and 1 gaps from
        // the middle, two at -0.5 and 0.5.
        const float x = box.Center().x + (static_cast<float>(i) - (pips - 1) * 0.5f) * gap;
        painter_.Ellipse({Vec2(x, y) - Vec2(pip * 0.5f), Vec2(x, y) + Vec2(pip * 0.5f)},
                         WithAlpha(kWhite, alpha),
                         WithAlpha(UiPainter::Shade(kWhite, -0.15f), alpha));
    }
}

void UiBadges::Income(const UiBox& box, float alpha) {
    Tile(box, WithAlpha(kIncome, alpha));
    const float s = Side(box);
    const Vec2 c = box.Center();
    const Vec4 white = WithAlpha(kWhite, alpha);
    painter_.Polygon(
        {c + Vec2(0, -s * 0.3f), c + Vec2(s * 0.27f, -s * 0.02f), c + Vec2(-s * 0.27f, -s * 0.02f)},
        white);
    // The shaft starts 0.02 of the side above the foot of the arrow head, and this overlap leaves
    // no seam between them.
    painter_.Box({c + Vec2(-s * 0.1f, -s * 0.04f), c + Vec2(s * 0.1f, s * 0.3f)}, s * 0.02f, white);
}

void UiBadges::Discount(const UiBox& box, float alpha) {
    Tile(box, WithAlpha(kDiscount, alpha));
    const float s = Side(box);
    const Vec2 c = box.Center();
    const Vec4 white = WithAlpha(kWhite, alpha);
    const Vec2 dot(s * 0.09f);
    const Vec2 a = c + Vec2(-s * 0.16f, -s * 0.16f);
    const Vec2 b = c + Vec2(s * 0.16f, s * 0.16f);
    painter_.Ellipse({a - dot, a + dot}, white, white);
    painter_.Ellipse({b - dot, b + dot}, white, white);
    const float w = s * 0.05f;
    painter_.Polygon({c + Vec2(s * 0.22f - w, -s * 0.3f), c + Vec2(s * 0.22f + w, -s * 0.3f),
                      c + Vec2(-s * 0.22f + w, s * 0.3f), c + Vec2(-s * 0.22f - w, s * 0.3f)},
                     white);
}

void UiBadges::Express(const UiBox& box, float alpha) {
    Tile(box, WithAlpha(kExpress, alpha));
    const float s = Side(box);
    const Vec2 c = box.Center();
    const Vec4 white = WithAlpha(kWhite, alpha);
    painter_.Polygon({c + Vec2(s * 0.08f, -s * 0.34f), c + Vec2(-s * 0.2f, s * 0.05f),
                      c + Vec2(s * 0.04f, s * 0.05f)},
                     white);
    // The first triangle turned half round about the centre. The two overlap in the band from
    // -0.05 to 0.05 of the side, which joins them into one bolt.
    painter_.Polygon({c + Vec2(-s * 0.04f, -s * 0.05f), c + Vec2(s * 0.2f, -s * 0.05f),
                      c + Vec2(-s * 0.08f, s * 0.34f)},
                     white);
}

}  // namespace tw
