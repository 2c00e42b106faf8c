#pragma once
// The developer overlay (F1): frame time, objects, draw figures, and lines
// that the game adds through hooks (money, workers, ... as they exist).
#include <functional>
#include <string>
#include <vector>

#include "Renderer.h"

namespace tw {

struct FrameFigures {
    float frameMs = 0.0f;
    float logicMs = 0.0f;
    std::size_t objects = 0;
    int drawnObjects = 0;
    RenderStats render;
    bool shadows = true;
    glm::ivec2 drawable{0};
    std::string audioDriver;
};

class DevOverlay {
public:
    using LineSource = std::function<void(std::vector<std::string>& lines)>;

    void Toggle() { visible_ = !visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }
    void AddLineSource(LineSource source) { sources_.push_back(std::move(source)); }
    // Inside an ImGui frame.
    void Draw(const FrameFigures& figures);

private:
    bool visible_ = false;
    std::vector<LineSource> sources_;
    std::vector<std::string> lines_;
    float smoothedMs_ = 0.0f;
};

}  // namespace tw
