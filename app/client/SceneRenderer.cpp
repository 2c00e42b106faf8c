#include "SceneRenderer.h"

#include <algorithm>

#include "LookRegistry.h"
#include "Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace tw {

namespace {

RenderView ViewOf(const Camera& camera, glm::ivec2 viewport) {
    RenderView view;
    view.viewport = viewport;
    view.view = camera.View();
    view.projection = camera.Projection(Vec2(viewport));
    // Shadows cover the ground the camera looks at: the view's footprint is
    // stretched along the view by the camera's tilt.
    const Vec3 forward = camera.Forward();
    const float down = std::max(-forward.y, 0.2f);
    view.focus = camera.position + forward * (camera.position.y / down);
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    view.radius = camera.orthographicSize * std::max(1.0f / down, aspect) * 1.15f;
    return view;
}

}  // namespace

void SceneRenderer::Draw(Scene& scene, glm::ivec2 viewport) {
    renderer_.Begin(ViewOf(scene.camera(), viewport));
    drawnObjects_ = 0;
    scene.ForEachObject([&](GameObject& object) {
        if (object.look.empty() || !object.activeInHierarchy()) return;
        const Look* look = looks_.Find(object.look);
        if (look == nullptr) return;
        const Mat4 world = object.transform().LocalToWorld();
        if (look->opaque) renderer_.Submit(*look->opaque, world, object.tint, false);
        if (look->clear) renderer_.Submit(*look->clear, world, object.tint, true);
        ++drawnObjects_;
    });
    renderer_.End();
}

}  // namespace tw
