/*
 * Turns a picture id into shapes on the painter's draw list. Draw settles how much of the picture
 * shows: nothing, a radial part, a clipped part or the whole. Whole then matches the id to a shape
 * routine, and an id that neither the cars nor the badges know ends in a placeholder. Routines
 * paint back to front, shadow before body before highlights, so the order of their calls is part
 * of the look. Highlights and shadows multiply their opacity by the tint's, so a picture fades as
 * one.
 */
#include "UiPictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "Palette.h"
#include "UiCarPictures.h"
#include "UiFillGeometry.h"

namespace tw {

namespace {

// HasArt searches this list while Whole compares ids itself, so a new fixed id has to be added in
// both places. Left out here, it would be drawn yet reported as having no art.
constexpr std::array<std::string_view, 14> kArt{
    "",           "round",      "pill",     "circle", "ring",    "panel",      "button",
    "hud_topbar", "icon_money", "icon_gem", "hand",   "hand_up", "hand_right", "tick"};

// Radii and the bevel are in layer units and are multiplied by unitPoints where used; the two
// thicknesses below are shares of the box's shorter side.
constexpr float kRoundRadius = 24.0f;
constexpr float kPanelRadius = 40.0f;
constexpr float kButtonRadius = 30.0f;
constexpr float kButtonBevel = 12.0f;    // the raised edge below a button's face
constexpr float kRingThickness = 0.16f;  // of the ring's size
constexpr float kTickThickness = 0.16f;  // of the tick's size

// Half of this is the largest radius a box can hold: a pill of 200 by 60 gets 30, so its ends are
// half circles.
float Smaller(const UiBox& box) { return std::min(box.Size().x, box.Size().y); }

}  // namespace

bool UiPictures::HasArt(const std::string& picture) {
    return std::find(kArt.begin(), kArt.end(), picture) != kArt.end() ||
           UiCarPictures::TypeOf(picture) >= 0 || UiBadges::Draws(picture);
}

Vec4 UiPictures::AccentOf(const std::string& picture) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same accent on every run
    // Reading bytes as unsigned keeps characters above 127 from turning negative before the xor;
    // the 32-bit product wraps by definition, so platforms agree.
    for (unsigned char c : picture) hash = (hash ^ c) * 16777619u;
    // The accent is a palette index, so reordering or resizing the palette gives existing ids
    // other accents.
    return palette::kProducerAccent[hash % palette::kProducerAccent.size()];
}

void UiPictures::Draw(const std::string& picture, const UiBox& box, const UiPictureStyle& style,
                      UiFillMethod fill, float amount) {
    // The amount counts only with a fill method: without one, an amount of 0 still draws the whole
    // picture.
    if (style.color.w <= 0.0f || (fill != UiFillMethod::None && amount <= 0.0f)) return;
    // Radial comes before the full-amount shortcut because a ring turns its amount into a sweep
    // even when full.
    if (fill == UiFillMethod::Radial) {
        RadialFill(picture, box, style, amount);
        return;
    }
    if (fill == UiFillMethod::None || amount >= 1.0f) {
        Whole(picture, box, style);
        return;
    }
    // The picture is laid out at full size and then cut, so corners and gradients keep their shape
    // as the amount changes.
    painter_.PushClip(UiFillGeometry::Clip(box, fill == UiFillMethod::Horizontal, amount));
    Whole(picture, box, style);
    painter_.PopClip();
}

// Fixed ids are tried first, then car types, then badges. UiBadges::Draw both draws and reports
// whether it knew the id, so the placeholder must stay the last branch. The ring's sweep of 7
// radians exceeds a full turn (about 6.28), which closes it.
void UiPictures::Whole(const std::string& picture, const UiBox& box, const UiPictureStyle& style) {
    const Vec4 c = style.color;
    const Vec4 top = UiPainter::Shade(c, 0.07f);
    const Vec4 bottom = UiPainter::Shade(c, -0.07f);
    if (picture.empty())
        painter_.Box(box, 0.0f, c);
    else if (picture == "round")
        Rounded(box, kRoundRadius * style.unitPoints, style);
    else if (picture == "pill")
        Rounded(box, Smaller(box) * 0.5f, style);
    else if (picture == "circle")
        painter_.Ellipse(box, top, bottom);
    else if (picture == "ring")
        painter_.Ring(box, Smaller(box) * kRingThickness, 7.0f, c);
    else if (picture == "panel")
        Panel(box, style);
    else if (picture == "button")
        Button(box, style);
    else if (picture == "hud_topbar")
        TopBar(box, style);
    else if (picture == "icon_money")
        icons_.Draw(UiIcons::kMoney, box, c.w);
    else if (picture == "icon_gem")
        icons_.Draw(UiIcons::kGems, box, c.w);
    else if (picture == "hand" || picture == "hand_up" || picture == "hand_right")
        Hand(box, style, picture);
    else if (picture == "tick")
        Tick(box, c);
    else if (const int car = UiCarPictures::TypeOf(picture); car >= 0)
        UiCarPictures(painter_).Draw(car, box, c.w);
    else if (!badges_.Draw(picture, box, c.w))
        Placeholder(picture, box, style);
}

void UiPictures::RadialFill(const std::string& picture, const UiBox& box,
                            const UiPictureStyle& style, float amount) {
    if (amount >= 1.0f && picture != "ring") {
        Whole(picture, box, style);
        return;
    }
    if (picture == "ring") {
        painter_.Ring(box, Smaller(box) * kRingThickness, UiFillGeometry::SweepOf(amount),
                      style.color);
        return;
    }
    // Searching backwards from position 0 makes this a prefix test: "icon_gem" counts as round, an
    // id with "icon_" further in does not.
    const bool round = picture == "circle" || picture.rfind("icon_", 0) == 0;
    // A partial fill is a flat silhouette in the tint, without the picture's gradient or details;
    // these appear once the amount reaches 1 and Whole takes over.
    for (const auto& piece : UiFillGeometry::Radial(box, amount, round)) {
        painter_.Polygon(piece, style.color);
    }
}

void UiPictures::Rounded(const UiBox& box, float radius, const UiPictureStyle& style) {
    const Vec4 c = style.color;
    painter_.Box(box, radius, UiPainter::Shade(c, 0.07f), UiPainter::Shade(c, -0.07f));
    // A faint rim of light keeps a dark box apart from a dark background.
    painter_.Outline(box, radius, Vec4(1.0f, 1.0f, 1.0f, 0.09f * c.w),
                     std::max(1.0f, 2.0f * style.unitPoints));
}

// Two thick strokes, each a little longer than its arm so that they meet whole.
void UiPictures::Tick(const UiBox& box, Vec4 color) {
    // The tick lives in a centred square on the shorter side, so a wide box does not stretch it:
    // in 100 by 60 the square is 60 wide and starts 20 from the left.
    const float size = Smaller(box);
    const Vec2 origin = box.Center() - Vec2(size * 0.5f);
    const auto at = [&](float x, float y) { return origin + Vec2(x, y) * size; };
    const Vec2 corner = at(0.40f, 0.78f);
    const float half = size * kTickThickness * 0.5f;
    for (const Vec2 end : {at(0.12f, 0.50f), at(0.90f, 0.22f)}) {
        const Vec2 along = glm::normalize(corner - end);
        // The stroke's direction turned by a quarter and scaled to half the thickness, which gives
        // the offset to either long edge.
        const Vec2 side = Vec2(-along.y, along.x) * half;
        const Vec2 tip = corner + along * half;
        painter_.Polygon({end + side, tip + side, tip - side, end - side}, color);
    }
}

void UiPictures::Panel(const UiBox& box, const UiPictureStyle& style) {
    const float u = style.unitPoints;
    const Vec4 c = style.color;
    painter_.Shadow(box, kPanelRadius * u, 22.0f * u, 0.45f * c.w);
    painter_.Box(box, kPanelRadius * u, UiPainter::Shade(c, 0.08f), UiPainter::Shade(c, -0.05f));
    // Taking only the colour part drops the tint's own opacity, so that 0.6 * c.w is not
    // multiplied by it twice.
    painter_.Outline(box, kPanelRadius * u, Vec4(Vec3(UiPainter::Shade(c, 0.35f)), 0.6f * c.w),
                     std::max(1.0f, 3.0f * u));
}

void UiPictures::Button(const UiBox& box, const UiPictureStyle& style) {
    const float u = style.unitPoints;
    const Vec4 c = style.color;
    // Capped for low buttons: at one point per unit, a button 40 high gets 20 instead of 30.
    const float radius = std::min(kButtonRadius * u, Smaller(box) * 0.5f);
    // Pressed, the face sinks onto its edge.
    const float bevel = (style.pressed ? 0.35f : 1.0f) * kButtonBevel * u;
    // Bevel and sink always add up to the full bevel, so pressing moves the face without resizing
    // it. At one point per unit the bevel goes from 12 to 4.2 and the sink from 0 to 7.8.
    const float sink = kButtonBevel * u - bevel;
    painter_.Shadow(box, radius, 8.0f * u, 0.3f * c.w);
    // The dark edge shares the face's top and reaches the box's bottom; the face then covers all
    // but the bevel strip.
    painter_.Box({box.min + Vec2(0.0f, sink), box.max}, radius, UiPainter::Shade(c, -0.3f));
    const UiBox face{box.min + Vec2(0.0f, sink), box.max - Vec2(0.0f, bevel)};
    painter_.Box(face, radius, UiPainter::Shade(c, 0.16f), UiPainter::Shade(c, -0.04f));
    const UiBox gloss{face.min + Vec2(radius * 0.35f, 3.0f * u),
                      Vec2(face.max.x - radius * 0.35f, face.Center().y)};
    painter_.Box(gloss, radius * 0.7f, Vec4(1.0f, 1.0f, 1.0f, 0.16f * c.w),
                 Vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

void UiPictures::TopBar(const UiBox& box, const UiPictureStyle& style) {
    const float u = style.unitPoints;
    const Vec4 c = style.color;
    const ImDrawFlags below =
        ImDrawFlags_RoundCornersBottomLeft | ImDrawFlags_RoundCornersBottomRight;
    painter_.Shadow(box, kPanelRadius * u, 16.0f * u, 0.35f * c.w);
    painter_.Box(box, kPanelRadius * u, UiPainter::Shade(c, 0.1f), UiPainter::Shade(c, -0.12f),
                 below);
    // A light line from 4 to 1 units above the bottom, held in by the corner radius at both ends
    // so it stays on the straight part of the edge.
    const UiBox rim{Vec2(box.min.x + kPanelRadius * u, box.max.y - 4.0f * u),
                    Vec2(box.max.x - kPanelRadius * u, box.max.y - 1.0f * u)};
    painter_.Box(rim, 2.0f * u, Vec4(1.0f, 1.0f, 1.0f, 0.12f * c.w));
}

// A pointing hand, its fingertip at the middle of the box's bottom edge (or
// its top edge, pointing up, or its right edge, pointing right): a fist with the thumb on its left,
// the finger stretched out, outlined dark so it reads over light and dark alike.
void UiPictures::Hand(const UiBox& box, const UiPictureStyle& style, const std::string& picture) {
    const Vec2 size = box.Size();
    const bool up = picture == "hand_up";
    const bool right = picture == "hand_right";
    // Parts are laid out pointing down; up mirrors them, right turns them.
    const auto part = [&](float x0, float y0, float x1, float y1) {
        // Swapping x and y turns down into right: the finger's far end at y = 1 lands at x = 1.
        // The parameters are copies, so the calls below keep their numbers.
        if (right) {
            std::swap(x0, y0);
            std::swap(x1, y1);
        }
        // Mirroring also exchanges the two ends, which keeps top above bottom: the finger's 0.36
        // to 1 becomes 0 to 0.64.
        const float top = up ? 1.0f - y1 : y0;
        const float bottom = up ? 1.0f - y0 : y1;
        return UiBox{box.min + Vec2(x0 * size.x, top * size.y),
                     box.min + Vec2(x1 * size.x, bottom * size.y)};
    };
    const UiBox fist = part(0.24f, 0.04f, 0.80f, 0.56f);
    const UiBox finger = part(0.41f, 0.36f, 0.59f, 1.0f);
    const UiBox thumb = part(0.12f, 0.26f, 0.38f, 0.46f);
    const float ink = std::max(1.5f, Smaller(box) * 0.035f);
    const Vec4 outline(0.16f, 0.11f, 0.07f, style.color.w);
    const Vec4 skin = style.color;
    // Every outline goes down before any skin; drawn piece by piece, the finger's outline would
    // cut across the fist. What stays dark is the rim around the joined shape.
    for (const UiBox& piece : {fist, thumb, finger}) {
        const float radius = Smaller(piece) * 0.45f;
        painter_.Box({piece.min - Vec2(ink), piece.max + Vec2(ink)}, radius + ink, outline);
    }
    for (const UiBox& piece : {fist, thumb, finger}) {
        painter_.Box(piece, Smaller(piece) * 0.45f, UiPainter::Shade(skin, 0.05f),
                     UiPainter::Shade(skin, -0.12f));
    }
}

void UiPictures::Placeholder(const std::string& picture, const UiBox& box,
                             const UiPictureStyle& style) {
    const float u = style.unitPoints;
    const Vec4 c = style.color;
    // The accent takes the tint's opacity in place of its own, so a placeholder fades like real
    // art.
    const Vec4 accent = Vec4(Vec3(AccentOf(picture)), c.w);
    const float radius = std::min(kRoundRadius * u, Smaller(box) * 0.5f);
    painter_.Box(box, radius, UiPainter::Shade(c, 0.06f), UiPainter::Shade(c, -0.1f));
    painter_.Outline(box, radius, Vec4(Vec3(accent), 0.85f * c.w), std::max(1.0f, 3.0f * u));
    // A dot of the accent, as a stand-in for the art to come.
    const float dot = Smaller(box) * 0.28f;
    const Vec2 centre = box.Center();
    painter_.Ellipse({centre - Vec2(dot * 0.5f), centre + Vec2(dot * 0.5f)},
                     UiPainter::Shade(accent, 0.2f), accent);
}

}  // namespace tw
