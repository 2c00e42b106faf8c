#pragma once
// The desktop program's main loop.
//
// Each pass: SDL events -> InputState; fixed game steps of 1/60 s from an
// accumulator (the display may run faster or slower); then one frame drawn:
// the 3D scene, the interface, the developer overlay; then one build step of
// a scene loading in the background. In a --frames run every
// drawn frame is exactly one game step, so the same seed gives the same picture.
// Losing focus or being minimised pauses the scene (it is told, and not
// stepped); closing the window tells it the game quits.
#include <SDL.h>

#include <memory>

#include "AudioOutput.h"
#include "ClientGame.h"
#include "ClientOptions.h"
#include "DevOverlay.h"
#include "ImGuiLayer.h"
#include "InputMapper.h"
#include "LookRegistry.h"
#include "MeshLibrary.h"
#include "Renderer.h"
#include "ScenePixelBudget.h"
#include "SceneRenderer.h"
#include "SceneTarget.h"
#include "SoundRouter.h"
#include "UiRenderer.h"
#include "Window.h"

namespace tw {

class ClientApp {
public:
    explicit ClientApp(const ClientOptions& options);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;

    // Returns the process exit code.
    int Run();
    // One pass of the loop; false once the program ends (then exitCode()).
    // The browser calls it once per animation frame.
    bool Frame();
    int exitCode() const { return exitCode_; }
    Scene& scene() { return game_.scene(); }
    // The last frame's figures (what the developer overlay shows) and the share
    // of the window's width the scene was drawn at.
    const FrameFigures& figures() const { return figures_; }
    float renderScale() const { return renderScale_; }
    // The page was hidden or shown again: the game pauses and saves, or carries on.
    void SetPaused(bool paused);

private:
    struct Timing {
        double frameSeconds = 0.0;
        double logicSeconds = 0.0;
        double slowestSeconds = 0.0;
        int frames = 0;
    };
    // False once the player closed the window.
    bool PollEvents();
    int Quit();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    // Keeps the exit code; returns false for Frame.
    bool Stop(int exitCode);
    int StepsDue(double elapsed);
    void StepGame(int steps);
    void DrawFrame();
    // True when the scene's target is still to be laid into the window.
    bool DrawScene(glm::ivec2 drawable);
    void PrintTiming() const;

    ClientOptions options_;
    Uint64 startCounter_;
    Uint64 lastCounter_;
    Window window_;
    ImGuiLayer imgui_;
    MeshLibrary meshes_;
    LookRegistry looks_;
    bool softwareGl_;
    Renderer renderer_;
    SceneRenderer sceneRenderer_;
    SceneTarget sceneTarget_;
    ScenePixelBudget pixelBudget_;
    float renderScale_ = 1.0f;
    AudioOutput audio_;
    SoundRouter sound_;
    UiRenderer uiRenderer_;
    DevOverlay overlay_;
    InputMapper mapper_;
    ClientGame game_;

    double accumulator_ = 0.0;
    bool minimised_ = false;
    bool unfocused_ = false;
    bool paused_ = false;
    FrameFigures figures_;
    Timing timing_;
    double firstFrameSeconds_ = 0.0;
    int frame_ = 0;
    int exitCode_ = 0;
};

}  // namespace tw
