/*
 * Runs ImGui's life cycle: context, backends and fonts at construction, then one BeginFrame and
 * EndFrame pair per frame, with events fed in through ProcessEvent. The frame's drawing goes to
 * our own renderer, not to the OpenGL backend's.
 */
#include "ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "Gl.h"
#include "UiDrawDataRenderer.h"
#include "UiDrawLists.h"
#include "Window.h"

namespace tw {

ImGuiLayer::ImGuiLayer(Window& window, const std::vector<std::string>& texts) : window_(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the player's files
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.context());
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    // Needs the context created above, and comes before the first frame, when the OpenGL backend
    // uploads the atlas.
    fonts_.Build(window.pixelRatio(), texts);
    renderer_ = std::make_unique<UiDrawDataRenderer>();
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::BeginFrame() {
    // Done before NewFrame, which locks the atlas against changes. A rebuild moves the glyphs, so
    // the old texture and the kept backdrop no longer match.
    if (fonts_.Refit(window_.pixelRatio())) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
        renderer_->ForgetBackdrop();
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame(UiDrawLists& interface,
                          const UiDrawDataRenderer::ScenePresenter& present) {
    // Render closes the frame and completes the draw data read on the next line.
    ImGui::Render();
    renderer_->Render(interface.Under(*ImGui::GetDrawData()), &interface.backdrop(), present);
}

}  // namespace tw
