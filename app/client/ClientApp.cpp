#include "ClientApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FontTexts.h"
#include "Gl.h"
#include "ScreenCapture.h"
#include "SdlInput.h"
#include "factory/F_Office.h"
#include "looks/Looks.h"
#include "parking/F_Car.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/services/QuitSignals.h"
#include "platform/services/Services.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"

namespace tw {

namespace {

constexpr double kStep = 1.0 / 60.0;
// After a stall (a debugger, a dragged window) the game catches up at most this much.
constexpr double kMaxCatchUp = 0.25;
constexpr float kDesktopDpi = 160.0f;

WindowSettings WindowSettingsOf(const ClientOptions& options) {
    WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.msaa = options.msaa;
    settings.vsync = options.frames == 0;
    return settings;
}

// What a frame cost the player, for the scene's pixel budget. In the browser the
// picture is drawn after the game's code has returned (in the browser's GPU
// process), so what the code took says little: the time between animation
// frames does. A stall (a hidden page) counts as a slow frame at most. The
// first frame compiles shaders and uploads meshes: the budget skips it (in the
// browser, the interval it ends too).
#ifdef __EMSCRIPTEN__
constexpr int kFirstBudgetFrame = 2;
double FrameCost(double /*codeSeconds*/, double sinceLastFrame) {
    return std::min(sinceLastFrame, kMaxCatchUp);
}
#else
constexpr int kFirstBudgetFrame = 1;
double FrameCost(double codeSeconds, double /*sinceLastFrame*/) { return codeSeconds; }
#endif

bool IsSoftwareGl() {
    const std::string name = GlRendererName();
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}

// The developer overlay's view of the game.
void GameStateLines(const Scene& scene, std::vector<std::string>& lines) {
    char timeScale[16];
    std::snprintf(timeScale, sizeof timeScale, "%.2f", static_cast<double>(scene.time().timeScale));
    lines.push_back("scene " + scene.name() + ", time scale " + timeScale);
    const DataBase* db = DataBase::Instance();
    const F_Office* office = F_Office::Instance();
    if (db == nullptr || office == nullptr) return;
    lines.push_back("money " + IntegerSystem::Double_ShortFormat(db->money, "", false, false) +
                    ", gems " + IntegerSystem::Double_ShortFormat(db->gems, "", false, false));
    lines.push_back("producers " + std::to_string(office->buildedProducersInt) + ", workers " +
                    std::to_string(scene.FindWithTag("worker").size()) + ", cars " +
                    std::to_string(scene.FindWithTag(F_Car::kTag).size()));
}

double Seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

ClientApp::ClientApp(const ClientOptions& options)
    : options_(options),
      startCounter_(SDL_GetPerformanceCounter()),
      lastCounter_(startCounter_),
      window_(WindowSettingsOf(options)),
      imgui_(window_, FontTexts(DataDir() + "/locale")),
      looks_(RegisterAllLooks(meshes_)),
      softwareGl_(IsSoftwareGl()),
      renderer_(meshes_, !softwareGl_),
      sceneRenderer_(looks_, renderer_),
      audio_(options.sound),
      sound_(audio_),
      uiRenderer_(imgui_.fonts()),
      game_(options, Vec2(window_.drawableSize())) {
    if (options.msaa && softwareGl_ && options.renderScale == 0.0f) {
        LogWarning("--msaa smooths only a scene drawn at full scale: add --render-scale 1");
    }
    overlay_.SetVisible(options.devOverlay);
    overlay_.AddLineSource(
        [this](std::vector<std::string>& lines) { GameStateLines(game_.scene(), lines); });
}

ClientApp::~ClientApp() = default;

int ClientApp::Run() {
    while (Frame()) {
        if (paused_ && options_.frames == 0) SDL_WaitEventTimeout(nullptr, 100);
    }
    return exitCode_;
}

bool ClientApp::Frame() {
    const bool fixedFrames = options_.frames > 0;
    if (!PollEvents()) return Stop(Quit());
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = Seconds(now - lastCounter_);
    lastCounter_ = now;
    if (paused_ && !fixedFrames) return true;
    StepGame(fixedFrames ? 1 : StepsDue(elapsed));
    sound_.PlayPending();
    DrawFrame();
    if (fixedFrames) glFinish();  // time what the GPU did, not what it queued
    const bool last = fixedFrames && frame_ + 1 == options_.frames;
    if (last && !options_.screenshotPath.empty()) {
        const std::string error = WriteScreenshot(options_.screenshotPath, window_.drawableSize());
        if (!error.empty()) {
            std::fprintf(stderr, "torqueworks: %s\n", error.c_str());
            return Stop(1);
        }
    }
    window_.Swap();
    game_.AdvanceLoad();
    const double frameSeconds = Seconds(SDL_GetPerformanceCounter() - now);
    if (frame_ == 0) firstFrameSeconds_ = Seconds(SDL_GetPerformanceCounter() - startCounter_);
    figures_.frameMs = static_cast<float>(frameSeconds * 1000.0);
    if (frame_ >= kFirstBudgetFrame) pixelBudget_.AddFrame(FrameCost(frameSeconds, elapsed));
    if (frame_ > 0) {  // the first frame compiles shaders and uploads meshes
        timing_.frameSeconds += frameSeconds;
        timing_.slowestSeconds = std::max(timing_.slowestSeconds, frameSeconds);
        ++timing_.frames;
    }
    ++frame_;
    if (!last) return true;
    PrintTiming();
    return Stop(Quit());
}

bool ClientApp::Stop(int exitCode) {
    exitCode_ = exitCode;
    return false;
}

// The quit save runs; if it failed after its retries, say so and exit 1, and
// pass on what the player was not shown.
int ClientApp::Quit() {
    game_.NotifyQuit();
    while (std::optional<PlayerNotice> notice = game_.notices().Take())
        std::fprintf(stderr, "torqueworks: %s\n",
                     notice->Text(Services::Get().localization).c_str());
    if (!game_.LastSaveFailed()) return 0;
    std::fprintf(stderr,
                 "torqueworks: the last save failed: the game since the last stored save is "
                 "lost\n");
    return 1;
}

bool ClientApp::PollEvents() {
    SDL_Event event;
    InputState& input = game_.scene().input();
    const float ratio = window_.pixelRatio();
    const Vec2 drawable(window_.drawableSize());
    if (QuitSignals::Received() != 0) return false;
    while (SDL_PollEvent(&event)) {
        imgui_.ProcessEvent(event);
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            if (event.key.keysym.sym == SDLK_F11) window_.ToggleFullscreen();
            if (event.key.keysym.sym == SDLK_F1) overlay_.Toggle();
        }
        if (const auto mapped = TranslateSdlEvent(event, ratio, drawable))
            mapper_.Apply(*mapped, input);
    }
    input.screenSize = drawable;
    input.dpi = kDesktopDpi * ratio;  // a desktop point reads as a phone's 160 dpi
    return true;
}

void ClientApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        default:
            return;
    }
    // A --frames run renders the same frames whatever the desktop does.
    if (options_.frames == 0) SetPaused(minimised_ || unfocused_);
}

void ClientApp::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    game_.NotifyPause(paused);
    if (!paused) accumulator_ = 0.0;  // no catching up on the time spent away
}

int ClientApp::StepsDue(double elapsed) {
    accumulator_ = std::min(accumulator_ + elapsed, kMaxCatchUp);
    const int steps = static_cast<int>(accumulator_ / kStep);
    accumulator_ -= steps * kStep;
    return steps;
}

void ClientApp::StepGame(int steps) {
    const Uint64 begin = SDL_GetPerformanceCounter();
    for (int i = 0; i < steps; ++i) {
        game_.Step(static_cast<float>(kStep));
        game_.scene().input().EndFrame();  // edges (press, release, wheel) count once
    }
    const double seconds = Seconds(SDL_GetPerformanceCounter() - begin);
    figures_.logicMs = static_cast<float>(seconds * 1000.0);
    timing_.logicSeconds += seconds;
}

void ClientApp::DrawFrame() {
    const glm::ivec2 drawable = window_.drawableSize();
    // Under an opaque full-window layer (the prestige announcement) the
    // factory is not drawn: nothing of it would show.
    bool present = false;
    if (options_.interface && uiRenderer_.CoversScene(game_.scene())) {
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        present = DrawScene(drawable);
    }
    imgui_.BeginFrame();
    if (options_.interface) uiRenderer_.Draw(game_.scene());  // over the scene, under the overlay
    figures_.objects = game_.scene().ObjectCount();
    figures_.drawnObjects = sceneRenderer_.drawnObjects();
    figures_.render = renderer_.stats();
    figures_.shadows = renderer_.shadows();
    figures_.drawable = drawable;
    figures_.audioDriver = audio_.driver();
    overlay_.Draw(figures_);
    // The scene's picture goes into the window only where the interface leaves it seen.
    UiDrawDataRenderer::ScenePresenter presenter;
    if (present) {
        presenter = [this, drawable](const std::vector<PixelRect>* within) {
            sceneTarget_.Present(drawable, within);
        };
    }
    imgui_.EndFrame(uiRenderer_.lists(), presenter);
}

bool ClientApp::DrawScene(glm::ivec2 drawable) {
    // The settings' profile, at once; --no-shadows keeps them off for the run.
    renderer_.SetShadows(options_.shadows && game_.quality().Current().shadows);
    renderScale_ = options_.renderScale > 0.0f ? options_.renderScale
                   : softwareGl_               ? pixelBudget_.ScaleFor(drawable)
                                               : 1.0f;
    if (renderScale_ >= 0.999f) {
        sceneRenderer_.Draw(game_.scene(), drawable);
        return false;
    }
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::round(Vec2(drawable) * renderScale_)), glm::ivec2(1));
    sceneRenderer_.Draw(game_.scene(), scaled, sceneTarget_.Prepare(scaled));
    if (!imgui_.holdsBackdrop()) {
        // At once: the raster threads of software GL stretch it while the interface is built.
        sceneTarget_.Present(drawable);
        return false;
    }
    // Laid in later, where the panel's picture leaves it seen; handed to the raster threads now.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFlush();
    return true;
}

void ClientApp::PrintTiming() const {
    const glm::ivec2 size = window_.drawableSize();
    const double perFrame = timing_.frames > 0 ? timing_.frameSeconds / timing_.frames : 0.0;
    const double logicPerFrame = timing_.logicSeconds / std::max(options_.frames, 1);
    std::printf(
        "torqueworks: %d frames at %dx%d (scene at %.0f %%), shadows %s: %.2f ms per frame (%.1f "
        "fps), "
        "game logic %.3f ms (%.2f %%), slowest frame %.1f ms, first frame after %.0f ms\n",
        options_.frames, size.x, size.y, renderScale_ * 100.0f, renderer_.shadows() ? "on" : "off",
        perFrame * 1000.0, perFrame > 0.0 ? 1.0 / perFrame : 0.0, logicPerFrame * 1000.0,
        perFrame > 0.0 ? 100.0 * logicPerFrame / perFrame : 0.0, timing_.slowestSeconds * 1000.0,
        firstFrameSeconds_ * 1000.0);
    const RenderStats& render = renderer_.stats();
    std::printf("torqueworks: %d of %d instances still casters, their shadows drawn in %d frames\n",
                render.stillCasters, render.instances, render.stillShadowRedraws);
}

}  // namespace tw
