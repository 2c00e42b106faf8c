#pragma once
// Draws a scene as a player sees it: every active object with a look, at its
// world transform, through the scene's camera.
#include <epoxy/gl.h>

#include "platform/core/Math.h"

namespace tw {

class LookRegistry;
class Renderer;
class Scene;

class SceneRenderer {
public:
    SceneRenderer(const LookRegistry& looks, Renderer& renderer) : looks_(looks), renderer_(renderer) {}

    // Into `framebuffer` (0: the window's) of size `viewport`.
    void Draw(Scene& scene, glm::ivec2 viewport, GLuint framebuffer = 0);
    int drawnObjects() const { return drawnObjects_; }

private:
    const LookRegistry& looks_;
    Renderer& renderer_;
    int drawnObjects_ = 0;
};

}  // namespace tw
