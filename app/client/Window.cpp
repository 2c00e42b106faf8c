#include "Window.h"

#include <stdexcept>

#include "Gl.h"
#include "platform/core/Log.h"

namespace tw {

namespace {

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

#ifdef __EMSCRIPTEN__
constexpr int kMinorVersion = 0;
constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_ES;  // WebGL 2
#else
constexpr int kMinorVersion = 3;
constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_CORE;
#endif

void RequestContext(bool msaa) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kProfile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Nothing uses a stencil; without one, software GL writes depth alone, not
    // depth merged with stencil bits (the interface writes depth over the window).
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? 4 : 0);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("cannot start SDL video");
    RequestContext(settings.msaa);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window_ == nullptr && settings.msaa) {
        LogWarning("no multisampled window; drawing without MSAA");
        RequestContext(false);
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    }
    if (window_ == nullptr) throw SdlFailure("cannot open the window");
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        SDL_DestroyWindow(window_);
        throw SdlFailure("cannot create an OpenGL 3 context");
    }
    SDL_GL_MakeCurrent(window_, context_);
#ifndef __EMSCRIPTEN__
    if (epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        throw std::runtime_error("OpenGL 3.3 or newer is needed");
    }
    if (settings.msaa) glEnable(GL_MULTISAMPLE);
    // Not every driver can set a swap interval (Xvfb cannot); that is harmless.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
#endif
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

float Window::pixelRatio() const {
    const glm::ivec2 points = size();
    return points.x > 0 ? static_cast<float>(drawableSize().x) / static_cast<float>(points.x)
                        : 1.0f;
}

// SDL's full screen asks the window manager, so with none (a bare X server, a
// kiosk) nothing would happen: the window is also moved over the whole display
// itself first, and put back where it was on the way out.
void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

}  // namespace tw
