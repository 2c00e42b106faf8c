#pragma once
// Draws a scene as a player sees it: every active object with a look, at its
// world transform, and the particles of every particle effect (in the
// "particle_paint" look, in each particle's colour and size), through the
// scene's camera.
#include "Gl.h"
#include "StillCasters.h"
#include "platform/core/Math.h"

namespace tw {

class GameObject;
class LookRegistry;
struct Look;
class Renderer;
class Scene;

class SceneRenderer {
public:
    SceneRenderer(const LookRegistry& looks, Renderer& renderer);

    // Into `framebuffer` (0: the window's) of size `viewport`.
    void Draw(Scene& scene, glm::ivec2 viewport, GLuint framebuffer = 0);
    int drawnObjects() const { return drawnObjects_; }

private:
    void DrawParticles(const GameObject& object);

    const LookRegistry& looks_;
    const Look* particle_;
    Renderer& renderer_;
    StillCasters still_;  // of scene_
    const Scene* scene_ = nullptr;
    int drawnObjects_ = 0;
};

}  // namespace tw
