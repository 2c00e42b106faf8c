#pragma once
// An offscreen colour and depth target for drawing the scene below the
// window's resolution, then stretched over the window. Software GL pays per
// pixel; the interface is still drawn sharp at full size on top.
#include <memory>
#include <vector>

#include "ColourDepthTarget.h"
#include "Gl.h"
#include "OpaqueRegion.h"
#include "platform/core/Math.h"

namespace tw {

class ShaderProgram;

class SceneTarget {
public:
    SceneTarget();
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Makes (or remakes, after a resize) the target; returns its framebuffer.
    GLuint Prepare(glm::ivec2 size);
    // Draws the target, filtered, over the window's framebuffer (only within the
    // rects, when given). Leaves depth test, face culling, blending and scissor off.
    void Present(glm::ivec2 windowSize, const std::vector<PixelRect>* within = nullptr) const;

private:
    std::unique_ptr<ShaderProgram> present_;
    GLuint vao_ = 0;
    ColourDepthTarget target_;
};

}  // namespace tw
