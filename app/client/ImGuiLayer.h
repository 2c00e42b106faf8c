#pragma once
// Dear ImGui bound to the window: its SDL backend, its OpenGL 3 backend for
// the font texture, our renderer for the frame's drawing, the font atlas, and
// one frame's begin and end. Interface drawing goes between BeginFrame and
// EndFrame; the interface's lists are drawn under ImGui's own.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "Fonts.h"
#include "UiDrawDataRenderer.h"

namespace tw {

class UiDrawLists;
class Window;

class ImGuiLayer {
public:
    ImGuiLayer(Window& window, const std::vector<std::string>& texts);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    // `present` lays the 3D scene's picture into the window (see UiDrawDataRenderer).
    void EndFrame(UiDrawLists& interface, const UiDrawDataRenderer::ScenePresenter& present);
    const Fonts& fonts() const { return fonts_; }
    // Whether the interface will likely cover much of the window with a kept picture.
    bool holdsBackdrop() const { return renderer_->holdsBackdrop(); }

private:
    Window& window_;
    Fonts fonts_;
    std::unique_ptr<UiDrawDataRenderer> renderer_;
};

}  // namespace tw
