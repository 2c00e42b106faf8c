/*
 * Bakes the interface's faces into ImGui's atlas and picks among them. Build gathers the needed
 * glyphs, adds each face through AddFace and rasterises the lot; Refit repeats that with the kept
 * texts when the pixel ratio moves. Faces are baked in real pixels and the global scale undoes the
 * ratio, so layout stays in points.
 */
#include "Fonts.h"

#include <imgui_freetype.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"

namespace tw {

namespace {

#ifdef __EMSCRIPTEN__
// Cut at build time to the same characters the atlas bakes (scripts/subset-fonts.py);
// the CJK file holds the simplified-Chinese face alone.
constexpr const char* kSans = "/fonts/NotoSans-Regular.ttf";
constexpr const char* kSansBold = "/fonts/NotoSans-Bold.ttf";
constexpr const char* kCjk = "/fonts/NotoSansCJK-SC.otf";
constexpr int kCjkSimplifiedChinese = 0;
#else
constexpr const char* kSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Index of the face inside the .ttc, a collection of several fonts.
constexpr int kCjkSimplifiedChinese = 2;
#endif

}  // namespace

ImFont* Fonts::AddFace(float size, bool bold) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // At a ratio of 1.5 the 18-point body is baked at 27 pixels, and FontGlobalScale brings it
    // back to 18.
    const float pixels = std::round(size * pixelRatio_);
    ImFontConfig latin;
    latin.OversampleH = 1;
    ImFont* font = atlas.AddFontFromFileTTF(bold ? kSansBold : kSans, pixels, &latin, ranges_.Data);
    ImFontConfig cjk;
    // Merging adds to the font added just before, so this call must directly follow the Latin one.
    // Characters the Latin face already supplied are kept.
    cjk.MergeMode = true;
    cjk.FontNo = kCjkSimplifiedChinese;
    cjk.OversampleH = 1;
    atlas.AddFontFromFileTTF(kCjk, pixels, &cjk, ranges_.Data);
    return font;
}

bool Fonts::Build(float pixelRatio, const std::vector<std::string>& texts) {
    texts_ = texts;
    pixelRatio_ = pixelRatio;
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas& atlas = *io.Fonts;
    // This destroys the old ImFont objects, so pointers fetched before a rebuild must be fetched
    // again.
    atlas.Clear();
    body_ = title_ = nullptr;
    labels_.fill(nullptr);
    io.FontGlobalScale = 1.0f / pixelRatio;
    for (const char* path : {kSans, kSansBold, kCjk}) {
        if (!std::filesystem::exists(path)) {
            LogWarning(std::string("font missing: ") + path +
                       " (install fonts-noto-core and fonts-noto-cjk)");
            atlas.AddFontDefault();
            return false;
        }
    }
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesDefault());
    for (const std::string& text : texts_) builder.AddText(text.c_str());
    // ImGui keeps only a pointer to these ranges until the atlas is built, which is why they live
    // in a member.
    ranges_.clear();
    builder.BuildRanges(&ranges_);
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    body_ = AddFace(kBodySize, false);
    title_ = AddFace(kTitleSize, true);
    for (std::size_t i = 0; i < kLabelSizes.size(); ++i) labels_[i] = AddFace(kLabelSizes[i], true);
    return atlas.Build();
}

ImFont* Fonts::label(float pixels) const {
    // The sizes ascend, so the first that fits is the smallest: at ratio 1, 30 pixels gets the 40
    // face and 70 falls back to 64.
    for (ImFont* face : labels_) {
        if (face != nullptr && face->FontSize >= pixels) return face;
    }
    if (labels_.back() != nullptr) return labels_.back();
    return ImGui::GetIO().Fonts->Fonts.empty() ? nullptr : ImGui::GetIO().Fonts->Fonts[0];
}

bool Fonts::Refit(float pixelRatio) {
    if (std::abs(pixelRatio - pixelRatio_) < 0.01f) return false;
    // True even if Build fell back to ImGui's font, since the atlas changed and its texture must
    // be uploaded again.
    Build(pixelRatio, texts_);
    return true;
}

}  // namespace tw
