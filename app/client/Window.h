#pragma once
// The game's SDL window with its OpenGL context (Gl.h: 3.3 core, or WebGL 2).
// Sizes: `size()` in window points (what the mouse reports), `drawableSize()`
// in pixels (what GL draws); they differ on HiDPI screens.
#include <SDL.h>

#include <string>

#include "platform/core/Math.h"

namespace tw {

struct WindowSettings {
    std::string title = "Torqueworks";
    int width = 540;
    int height = 960;
    bool msaa = false;
    bool vsync = true;
};

class Window {
public:
    // Throws std::runtime_error when no window or context can be made.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    // Drawable pixels per window point.
    float pixelRatio() const;
    std::uint32_t id() const { return SDL_GetWindowID(window_); }

    // Full screen over the window's display, with or without a window manager.
    void ToggleFullscreen();
    void Swap() const { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    SDL_Rect windowed_{};  // where the window was before full screen
};

}  // namespace tw
