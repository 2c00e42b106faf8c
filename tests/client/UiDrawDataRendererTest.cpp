// The interface's renderer draws opaque shapes first and the rest behind the
// depth test: the picture must be the one ImGui's own renderer draws, all in
// order and blended. Both draw the same frame on SDL's offscreen driver.
#include <backends/imgui_impl_opengl3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gl.h"
#include "UiDrawBatches.h"
#include "UiDrawDataRenderer.h"
#include "UiDrawLists.h"
#include "Window.h"

namespace tw {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

ImU32 Rgba(int r, int g, int b, int a) { return IM_COL32(r, g, b, a); }

// What lies under the panel: a shape and a text, `frame` moving its colour.
void DrawUnder(ImDrawList& back, int frame) {
    back.AddRectFilled(ImVec2(10, 10), ImVec2(200, 120), Rgba(230, 120 + 20 * frame, 40, 255),
                       12.0f);
    back.AddText(ImVec2(20, 20), Rgba(255, 255, 255, 255), "hidden under the dim and panel");
}

// A panel's worth of layers: a dim over the window, an opaque panel with a
// gradient and rounded corners, cards on it (one half clipped away, one
// see-through), text over and under opaque shapes; `y` moves it down.
void DrawPanel(ImDrawList& back, float y) {
    back.AddRectFilled(ImVec2(0, 0), ImVec2(kWidth, kHeight), Rgba(10, 20, 40, 140));
    const int first = back.VtxBuffer.Size;
    back.AddRectFilledMultiColor(ImVec2(30, 40), ImVec2(290, 230), Rgba(240, 244, 250, 255),
                                 Rgba(240, 244, 250, 255), Rgba(200, 210, 225, 255),
                                 Rgba(200, 210, 225, 255));
    back.AddRectFilled(ImVec2(40, 50), ImVec2(280, 110), Rgba(255, 255, 255, 255), 16.0f);
    back.AddText(ImVec2(50, 60), Rgba(20, 30, 50, 255), "Level 25  +120/min");
    back.PushClipRect(ImVec2(40, 120), ImVec2(160, 220), true);
    back.AddRectFilled(ImVec2(40, 120), ImVec2(280, 170), Rgba(60, 180, 90, 255), 10.0f);
    back.AddCircleFilled(ImVec2(150, 190), 30.0f, Rgba(250, 200, 40, 255));
    back.PopClipRect();
    back.AddRectFilled(ImVec2(120, 140), ImVec2(270, 210), Rgba(0, 0, 0, 90), 8.0f);
    back.AddText(ImVec2(130, 150), Rgba(255, 255, 255, 200), "over a see-through card");
    for (int v = first; v < back.VtxBuffer.Size; ++v) back.VtxBuffer[v].pos.y += y;
}

void DrawLayers() {
    DrawUnder(*ImGui::GetBackgroundDrawList(), 0);
    DrawPanel(*ImGui::GetBackgroundDrawList(), 0);
    ImDrawList& front = *ImGui::GetForegroundDrawList();
    front.AddRectFilled(ImVec2(200, 5), ImVec2(310, 60), Rgba(30, 30, 30, 255), 4.0f);
    front.AddText(ImVec2(205, 10), Rgba(255, 255, 0, 255), "overlay");
}

class UiDrawDataRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        try {
            window_ =
                std::make_unique<Window>(WindowSettings{"test", kWidth, kHeight, false, false});
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no OpenGL here: " << error.what();
        }
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.Fonts->AddFontDefault();
        ImGui_ImplOpenGL3_Init(kGlslVersion);
        ImGui_ImplOpenGL3_NewFrame();  // bakes the font texture
        ImGui::NewFrame();
        DrawLayers();
        ImGui::Render();
    }
    void TearDown() override {
        if (window_ == nullptr) return;
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
    }

    template <class Draw>
    std::vector<unsigned char> Picture(Draw draw) {
        return Picture(*ImGui::GetDrawData(), draw);
    }
    template <class Draw>
    std::vector<unsigned char> Picture(ImDrawData& data, Draw draw) {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.3f, 0.5f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw(data);
        std::vector<unsigned char> pixels(kWidth * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    std::unique_ptr<Window> window_;
};

TEST_F(UiDrawDataRendererTest, DrawsWhatImGuiDrawsInOrder) {
    const std::vector<unsigned char> expected =
        Picture([](ImDrawData& data) { ImGui_ImplOpenGL3_RenderDrawData(&data); });
    UiDrawDataRenderer renderer;
    // Twice: the second frame finds the first one's depth and state.
    for (int frame = 0; frame < 2; ++frame) {
        const std::vector<unsigned char> drawn =
            Picture([&renderer](ImDrawData& data) { renderer.Render(data); });
        int differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != expected[i];
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
}

// A panel that has slid in: the same backdrop frame after frame, over a scene
// that changes and under a HUD that changes. Its kept picture must give the
// picture of drawing it, where the panel is opaque (copied) and where the scene
// shows through (the scene laid only there), and a changed backdrop must be drawn anew.
TEST_F(UiDrawDataRendererTest, ASteadyBackdropIsDrawnFromItsPictureUntilItChanges) {
    struct Frame {
        float panelY;
        bool fromPicture;
    };
    const Frame frames[] = {{0, false}, {0, true}, {0, true}, {12, false}, {12, true}, {12, true}};
    UiDrawLists lists;
    UiDrawDataRenderer renderer;
    for (int f = 0; f < static_cast<int>(std::size(frames)); ++f) {
        ImGui::NewFrame();
        lists.Reset();
        DrawUnder(lists.world(), f);
        DrawPanel(lists.backdrop(), frames[f].panelY);
        lists.front().AddRectFilled(ImVec2(200, 5), ImVec2(200 + 10 * f, 30),
                                    Rgba(30, 30, 30, 255));
        lists.front().AddText(ImVec2(205, 10), Rgba(255, 255, 0, 255), std::to_string(f).c_str());
        ImGui::Render();
        ImDrawData& data = lists.Under(*ImGui::GetDrawData());
        const std::vector<unsigned char> expected =
            Picture(data, [](ImDrawData& d) { ImGui_ImplOpenGL3_RenderDrawData(&d); });
        const std::vector<unsigned char> drawn =
            Picture(data, [&](ImDrawData& d) { renderer.Render(d, &lists.backdrop()); });
        EXPECT_EQ(renderer.backdropFromPicture(), frames[f].fromPicture) << "frame " << f;
        // Where the panel is opaque, to the byte; over the see-through dim, a step of rounding.
        int differing = 0;
        int most = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const int off = std::abs(drawn[i] - expected[i]);
            differing += off != 0;
            most = std::max(most, off);
        }
        EXPECT_LE(most, 1) << "frame " << f;
        EXPECT_LT(differing, kWidth * kHeight / 20) << "frame " << f;
    }
}

TEST_F(UiDrawDataRendererTest, OpaqueShapesAreTakenOutOfTheBlending) {
    const ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    UiDrawBatches batches;
    batches.Build(*ImGui::GetDrawData(), fonts.TexID, fonts.TexUvWhitePixel);
    std::size_t opaque = 0;
    std::size_t blended = 0;
    for (const auto& draw : batches.opaque()) opaque += draw.count;
    for (const auto& draw : batches.blended()) blended += draw.count;
    EXPECT_EQ(opaque + blended, batches.indices().size());
    EXPECT_EQ(static_cast<int>(opaque + blended), ImGui::GetDrawData()->TotalIdxCount);
    // One draw per clip: the window's (both lists) and the clipped card's.
    EXPECT_EQ(batches.opaque().size(), 2u);
    // The opaque fills' interiors outweigh their fringes, the dim, the glyphs and the card.
    EXPECT_GT(opaque, blended / 4);
    const auto plain = [&](const ImDrawVert& v) {
        return v.uv.x == fonts.TexUvWhitePixel.x && v.uv.y == fonts.TexUvWhitePixel.y;
    };
    for (const auto& draw : batches.opaque()) {
        for (std::size_t i = draw.first; i < draw.first + draw.count; ++i) {
            const ImDrawVert& v = batches.vertices()[batches.indices()[i]];
            EXPECT_TRUE(plain(v) && v.col >> IM_COL32_A_SHIFT == 0xFFu) << i;
        }
    }
    // Blended runs without a texture hold plain colour only; glyphs keep the atlas.
    int glyphRuns = 0;
    for (const auto& draw : batches.blended()) {
        glyphRuns += draw.texture != nullptr;
        if (draw.texture != nullptr) continue;
        for (std::size_t i = draw.first; i < draw.first + draw.count; ++i) {
            EXPECT_TRUE(plain(batches.vertices()[batches.indices()[i]])) << i;
        }
    }
    EXPECT_GE(glyphRuns, 4);  // the four texts
}

}  // namespace
}  // namespace tw
