// The client's cost of drawing the interface, on the CPU: the draw plan of
// the game-sized interface, and the plan with every shape and text written
// into ImGui's draw list (the GPU's share is not measured here).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "Fonts.h"
#include "GameSizedInterface.h"
#include "UiDrawPlan.h"
#include "UiRenderer.h"

namespace tw {
namespace {

class LabelledInterface : public GameSizedInterface {
public:
    LabelledInterface() {
        for (const UiNode& node : scene.ui().Nodes()) {
            if (auto* label = dynamic_cast<UiLabel*>(node.graphic)) {
                label->text = "<sprite=0> 1.235<color=#2AC566> millions";
            }
        }
    }
};

void BM_UiDrawPlan2000(benchmark::State& state) {
    LabelledInterface ui;
    UiDrawPlan plan;
    for (auto _ : state) {
        plan.Build(ui.scene, 1.0f);
        benchmark::DoNotOptimize(plan.items().data());
    }
    state.counters["items"] = static_cast<double>(plan.items().size());
}
BENCHMARK(BM_UiDrawPlan2000);

void BM_UiDrawFrame2000(benchmark::State& state) {
    LabelledInterface ui;
    ImGui::CreateContext();
    Fonts fonts;
    fonts.Build(1.0f, {});
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // write no imgui.ini into the working folder
    io.DisplaySize = ImVec2(1080, 1920);
    UiRenderer renderer(fonts);
    int vertices = 0;
    for (auto _ : state) {
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        renderer.Draw(ui.scene);
        ImGui::Render();
        vertices = renderer.lists().VertexCount();
    }
    state.counters["vertices"] = vertices;
    ImGui::DestroyContext();
}
BENCHMARK(BM_UiDrawFrame2000);

}  // namespace
}  // namespace tw
