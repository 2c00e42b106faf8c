/*
 * Draws the interface from a plan of items that is rebuilt from the scene on every Draw. The
 * plan's items form three consecutive ranges, one each for the world, backdrop and front lists,
 * and are drawn in plan order. Each item is drawn under its own clip by the routine for its kind,
 * with LookOf applying fade, pressed and disabled looks to its colours. CoversScene builds into
 * the same plan, so what plan() returns depends on which of the two ran last.
 */
#include "UiRenderer.h"

#include <imgui.h>

#include <algorithm>

#include "Palette.h"
#include "UiIcons.h"
#include "UiPainter.h"
#include "UiPictures.h"
#include "UiTextMetrics.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

namespace tw {

namespace {

using palette::Hex;

constexpr float kPressedShade = -0.12f;
// A control that cannot be used loses its colour and light: a grey-green button read as pressable.
constexpr float kDisabledGrey = 1.0f;
constexpr float kDisabledShade = -0.3f;
constexpr float kDisabledAlpha = 0.8f;
// Where an outline's copies of the text go, in outline widths.
constexpr Vec2 kOutline[] = {{-1, 0},        {1, 0},        {0, -1},       {0, 1},
                             {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}};

// The colour an element shows in: its own, faded by its view groups, darker
// while its control is pressed, grey while the control cannot be used.
Vec4 LookOf(Vec4 color, const UiDrawItem& item) {
    Vec4 c = color;
    c.w *= item.alpha;
    if (item.pressed) c = UiPainter::Shade(c, kPressedShade);
    // Pressed and disabled add up, and so do the fades: an opacity of 0.5 in a group at 0.8 shows
    // at 0.4, and at 0.32 once disabled.
    if (item.disabled) {
        c = UiPainter::Shade(UiPainter::Grey(c, kDisabledGrey), kDisabledShade);
        c.w *= kDisabledAlpha;
    }
    return c;
}

float PixelsPerPoint() {
    // The fallback of 1 keeps the division in Draw finite when ImGui reports no scale.
    const ImGuiIO& io = ImGui::GetIO();
    return io.DisplayFramebufferScale.x > 0.0f ? io.DisplayFramebufferScale.x : 1.0f;
}

// The weights add up to 1, so white gives 1 and black 0; opacity plays no part. DrawLabel uses it
// to pick which text gets a shadow.
float Luma(Vec4 c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

}  // namespace

void UiRenderer::Draw(Scene& scene) {
    // The plan is given the size of one pixel in points, 0.5 on a screen with two pixels per
    // point.
    plan_.Build(scene, 1.0f / PixelsPerPoint());
    // Has to come before the lists are filled, or it would discard this frame's shapes.
    lists_.Reset();
    DrawItems(lists_.world(), 0, plan_.worldEnd());
    DrawItems(lists_.backdrop(), plan_.worldEnd(), plan_.backdropEnd());
    DrawItems(lists_.front(), plan_.backdropEnd(), plan_.items().size());
}

void UiRenderer::DrawItems(ImDrawList& list, std::size_t first, std::size_t end) {
    const float pixelsPerPoint = PixelsPerPoint();
    UiPainter painter(list);
    UiIcons icons(painter, fonts_, pixelsPerPoint);
    UiPictures pictures(painter, icons);
    const UiTextMetrics metrics(fonts_, pixelsPerPoint);
    // Tools holds references to the locals above, so it must not outlive this call; they are made
    // anew for each list because the painter is tied to one.
    Tools tools{painter, icons, pictures, metrics};
    for (std::size_t i = first; i < end; ++i) {
        const UiDrawItem& item = plan_.items()[i];
        painter.PushClip(item.clip);
        DrawItem(item, tools);
        painter.PopClip();
    }
}

bool UiRenderer::CoversScene(Scene& scene) {
    // Replaces the stored plan but draws nothing, and uses a fixed pixel size of 1 instead of the
    // screen's.
    plan_.Build(scene, 1.0f);
    return plan_.CoversScene();
}

void UiRenderer::DrawItem(const UiDrawItem& item, Tools& tools) const {
    // There is no default case, so a kind added later draws nothing until it is handled here.
    switch (item.kind) {
        case UiDrawItem::Kind::Image:
            DrawImage(item, tools);
            break;
        case UiDrawItem::Kind::Label:
            DrawLabel(item, tools);
            break;
        case UiDrawItem::Kind::Slider:
            DrawSlider(item, tools);
            break;
        case UiDrawItem::Kind::Switch:
            DrawSwitch(item, tools);
            break;
        case UiDrawItem::Kind::ScrollBar:
            DrawScrollBar(item, tools);
            break;
    }
}

void UiRenderer::DrawImage(const UiDrawItem& item, Tools& tools) const {
    // Unchecked cast: it relies on the plan giving the Image kind only to items whose graphic is a
    // UiImage. DrawLabel relies on the same for labels.
    const auto& image = static_cast<const UiImage&>(*item.graphic);
    // The pressed state acts twice: LookOf darkens the tint, and the style lets a button's face
    // sink.
    const UiPictureStyle style{LookOf(image.color, item), item.unitPoints, item.pressed};
    tools.pictures.Draw(image.picture, item.box, style, image.fillMethod, image.VisibleFill());
}

void UiRenderer::DrawLabel(const UiDrawItem& item, Tools& tools) const {
    const auto& label = static_cast<const UiLabel&>(*item.graphic);
    const RichTextLayout layout(tools.metrics);
    const TextBlock block = layout.Label(label, item.unitPoints, item.box.Size());
    const Vec4 own = LookOf(label.color, item);
    ImDrawList& list = tools.painter.list();
    for (const PlacedRun& run : block.runs) {
        const Vec2 at = item.box.min + run.position;
        if (run.sprite >= 0) {
            // A sprite keeps its own colours and takes just the label's opacity.
            tools.icons.Draw(run.sprite, {at, at + Vec2(run.pixels)}, own.w);
            continue;
        }
        ImFont* font = tools.metrics.FontFor(run.pixels);
        if (font == nullptr) continue;
        // A run's own colour is multiplied by the label's opacity first, so coloured words fade
        // with the rest: a label at 0.5 in a group at 0.8 shows them at 0.4.
        const Vec4 color =
            run.color ? LookOf(*run.color * Vec4(1, 1, 1, label.color.w), item) : own;
        const char* text = run.text.c_str();
        if (item.outlined) {
            const ImU32 edge = UiPainter::Color(Vec4(0.06f, 0.09f, 0.16f, 0.9f * color.w));
            // Six percent of the text size, but at least one point: text of 30 gets 1.8, text of
            // 12 gets 1 instead of 0.72.
            const float d = std::max(1.0f, run.pixels * 0.06f);
            for (const Vec2 o : kOutline) {
                list.AddText(font, run.pixels, ImVec2(at.x + o.x * d, at.y + o.y * d), edge, text);
            }
        } else if (Luma(color) > 0.55f) {
            // Light text gets a soft shadow so it reads over the factory.
            list.AddText(font, run.pixels, ImVec2(at.x, at.y + run.pixels * 0.06f),
                         UiPainter::Color(Vec4(0.02f, 0.04f, 0.1f, 0.4f * color.w)), text);
        }
        // Drawn last, so the text covers the middle of its outline copies or shadow.
        list.AddText(font, run.pixels, ImVec2(at.x, at.y), UiPainter::Color(color), text);
    }
}

void UiRenderer::DrawSlider(const UiDrawItem& item, Tools& tools) const {
    UiPainter& p = tools.painter;
    const UiBox& box = item.box;
    const float h = box.Size().y;
    p.Box(box, h * 0.5f, LookOf(Vec4(0.05f, 0.08f, 0.15f, 0.45f), item));
    const float inset = std::max(1.0f, h * 0.12f);
    const UiBox track{box.min + Vec2(inset), box.max - Vec2(inset)};
    const float inner = track.Size().y;
    // Never shorter than the track is high, so the fill keeps round ends: on a track of 200 by 20,
    // a value of 0.05 gives 20, not 10. At 0 the fill is skipped, but the length still places the
    // knob.
    const float length = std::max(inner, track.Size().x * item.value.x);
    if (item.value.x > 0.0f) {
        const UiBox fill{track.min, Vec2(track.min.x + length, track.max.y)};
        p.Box(fill, inner * 0.5f, LookOf(Hex(0x7BE495), item), LookOf(Hex(0x2FA85A), item));
        p.Box({fill.min + Vec2(inner * 0.3f, inner * 0.12f),
               Vec2(fill.max.x - inner * 0.3f, fill.Center().y)},
              inner * 0.25f, LookOf(Vec4(1, 1, 1, 0.25f), item));
    }
    if (item.value.y <= 0.0f) return;  // a bar only shows; a slider the player drags has a knob
    const float knob = h * 1.35f;
    // Half the track's height back from the fill's end, the centre of its rounded cap; the knob
    // thus stays over the track at both extremes.
    const Vec2 centre(track.min.x + length - inner * 0.5f, box.Center().y);
    const UiBox knobBox{centre - Vec2(knob * 0.5f), centre + Vec2(knob * 0.5f)};
    p.Shadow(knobBox, knob * 0.5f, knob * 0.12f, 0.4f * item.alpha);
    p.Ellipse(knobBox, LookOf(Hex(0xFFFFFF), item), LookOf(Hex(0xDCE3EC), item));
}

void UiRenderer::DrawSwitch(const UiDrawItem& item, Tools& tools) const {
    UiPainter& p = tools.painter;
    const UiBox& box = item.box;
    const float h = box.Size().y;
    const bool on = item.value.x > 0.5f;
    const Vec4 top = on ? Hex(0x6FDC8C) : Hex(0xAEB8C4);
    const Vec4 bottom = on ? Hex(0x34B35E) : Hex(0x8893A1);
    p.Box(box, h * 0.5f, LookOf(top, item), LookOf(bottom, item));
    const float knob = h * 0.78f;
    // Centres the knob vertically and leaves the same gap at the side it rests on: a height of 50
    // gives a knob of 39 and a margin of 5.5.
    const float margin = (h - knob) * 0.5f;
    const float x = on ? box.max.x - margin - knob : box.min.x + margin;
    const UiBox knobBox{Vec2(x, box.min.y + margin), Vec2(x + knob, box.min.y + margin + knob)};
    p.Shadow(knobBox, knob * 0.5f, knob * 0.08f, 0.35f * item.alpha);
    p.Ellipse(knobBox, LookOf(Hex(0xFFFFFF), item), LookOf(Hex(0xE4E9EF), item));
}

void UiRenderer::DrawScrollBar(const UiDrawItem& item, Tools& tools) const {
    const float width = std::max(3.0f, 8.0f * item.unitPoints);
    const float margin = width;
    const UiBox track{Vec2(item.box.max.x - margin - width, item.box.min.y + margin),
                      Vec2(item.box.max.x - margin, item.box.max.y - margin)};
    const float height = track.Size().y;
    // value.x is the thumb's share of the track, at least a tenth so it stays visible; value.y
    // places it in the room left over. On a track of 200, values 0.25 and 0.5 give a thumb of 50
    // starting 75 down.
    const float thumb = std::clamp(item.value.x, 0.1f, 1.0f) * height;
    const float top = track.min.y + (height - thumb) * std::clamp(item.value.y, 0.0f, 1.0f);
    tools.painter.Box(track, width * 0.5f, LookOf(Vec4(1, 1, 1, 0.14f), item));
    tools.painter.Box({Vec2(track.min.x, top), Vec2(track.max.x, top + thumb)}, width * 0.5f,
                      LookOf(Vec4(1, 1, 1, 0.6f), item));
}

}  // namespace tw
