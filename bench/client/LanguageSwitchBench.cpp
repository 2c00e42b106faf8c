// Switching the language with three panels open (settings, language, and the
// warning box over them): the game's side (every label and code-filled text
// of the open panels and the HUD refilled) and the client's next interface
// frame laid out and drawn into ImGui's lists with the game's font atlas,
// which already holds every glyph of every table, so nothing is rebuilt. The
// slowest switch is reported beside the mean. The atlas build itself, as the
// client does it at start and on a change of pixel ratio, is measured apart.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>

#include "FontTexts.h"
#include "Fonts.h"
#include "StartedGame.h"
#include "UiRenderer.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/services/Localization.h"
#include "ui/UI_Panel_Message.h"

namespace tw {
namespace {

class ImGuiFrame {
public:
    explicit ImGuiFrame(float pixelRatio) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1080, 1920);
        fonts.Build(pixelRatio, FontTexts(DataPath("locale")));
    }
    ~ImGuiFrame() { ImGui::DestroyContext(); }
    ImGuiFrame(const ImGuiFrame&) = delete;
    ImGuiFrame& operator=(const ImGuiFrame&) = delete;

    void Draw(UiRenderer& renderer, Scene& scene) {
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        renderer.Draw(scene);
        ImGui::Render();
    }

    Fonts fonts;
};

void BM_LanguageSwitchThreePanels(benchmark::State& state) {
    Localization localization;
    StartedGame game(&localization);
    game.scene.input().screenSize = Vec2(1080, 1920);
    game.windows().Panel_Settings_Open();
    game.windows().Panel_Language_Open();
    UI_Panel_Message::Instance()->ShowMessage("Not yet", "A warning over both", true);
    game.Run(60);
    ImGuiFrame frame(2.0f);
    UiRenderer renderer(frame.fonts);
    const auto& codes = Localization::AvailableLanguages();
    std::size_t next = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        localization.SetLanguage(codes[++next % codes.size()]);
        frame.Draw(renderer, game.scene);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["vertices"] = renderer.lists().VertexCount();
}
BENCHMARK(BM_LanguageSwitchThreePanels)->Unit(benchmark::kMillisecond);

void BM_FontAtlasOfEveryTable(benchmark::State& state) {
    const std::vector<std::string> texts = FontTexts(DataPath("locale"));
    for (auto _ : state) {
        ImGui::CreateContext();
        Fonts fonts;
        fonts.Build(2.0f, texts);
        ImGui::DestroyContext();
    }
}
BENCHMARK(BM_FontAtlasOfEveryTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
