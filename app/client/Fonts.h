#pragma once
// The interface's font atlas, built with ImGui's FreeType builder: Noto Sans
// with the simplified-Chinese face of Noto Sans CJK merged in (it also covers
// the traditional, Korean and Japanese language names). Only the glyphs of
// the texts handed in are baked, plus Latin-1, so the atlas stays small.
// Sizes are baked in pixels: rebuild when the window's pixel ratio changes.
// The interface's labels are bold, from faces baked at a few sizes so that
// any label size draws from one at most a little larger than itself.
#include <imgui.h>

#include <array>
#include <string>
#include <vector>

namespace tw {

class Fonts {
public:
    static constexpr float kBodySize = 18.0f;
    static constexpr float kTitleSize = 30.0f;
    static constexpr std::array<float, 3> kLabelSizes{24.0f, 40.0f, 64.0f};

    // Builds into the current ImGui context's atlas. Returns false (after a
    // log line) when a font file is missing; ImGui's own font is used then.
    bool Build(float pixelRatio, const std::vector<std::string>& texts);
    // Rebuilds for a new ratio; true when it did, so the caller re-uploads the texture.
    bool Refit(float pixelRatio);

    ImFont* body() const { return body_; }
    ImFont* title() const { return title_; }
    // The label face to draw text of `pixels` with: the smallest baked at least
    // that large, else the largest. ImGui's own font when the files are missing.
    ImFont* label(float pixels) const;
    float pixelRatio() const { return pixelRatio_; }

private:
    ImFont* AddFace(float size, bool bold);

    float pixelRatio_ = 0.0f;
    std::vector<std::string> texts_;
    ImVector<ImWchar> ranges_;
    ImFont* body_ = nullptr;
    ImFont* title_ = nullptr;
    std::array<ImFont*, kLabelSizes.size()> labels_{};
};

}  // namespace tw
