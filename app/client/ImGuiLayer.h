#pragma once
// Dear ImGui bound to the window: its SDL and OpenGL 3 backends, the font
// atlas, and one frame's begin and end. Interface drawing goes between
// BeginFrame and EndFrame.
#include <SDL.h>

#include <string>
#include <vector>

#include "Fonts.h"

namespace tw {

class Window;

class ImGuiLayer {
public:
    ImGuiLayer(Window& window, const std::vector<std::string>& texts);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    void EndFrame();
    const Fonts& fonts() const { return fonts_; }

private:
    Window& window_;
    Fonts fonts_;
};

}  // namespace tw
