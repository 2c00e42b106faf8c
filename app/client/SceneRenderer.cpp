#include "SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "LookRegistry.h"
#include "Renderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace tw {

namespace {

RenderView ViewOf(const Camera& camera, glm::ivec2 viewport, GLuint framebuffer) {
    RenderView view;
    view.viewport = viewport;
    view.framebuffer = framebuffer;
    view.view = camera.View();
    view.projection = camera.Projection(Vec2(viewport));
    // Shadows cover the ground the camera looks at: the view's footprint is
    // stretched along the view by the camera's tilt.
    const Vec3 forward = camera.Forward();
    const float down = std::max(-forward.y, 0.2f);
    view.focus = camera.position + forward * (camera.position.y / down);
    const float aspect =
        static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    view.radius = camera.orthographicSize * std::max(1.0f / down, aspect) * 1.15f;
    return view;
}

// Whether a look of `radius` at `world` can show in the view (or cast a
// shadow into it: shadows reach about as far as things are tall).
bool InView(const Mat4& viewMatrix, Vec2 halfExtent, const Mat4& world, float radius) {
    const float scale = std::max(
        {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    const float reach = radius * scale * 1.8f;
    const Vec4 at = viewMatrix * world[3];
    return std::abs(at.x) <= halfExtent.x + reach && std::abs(at.y) <= halfExtent.y + reach;
}

std::optional<MeshId> FillOf(const Look& look, float amount) {
    const std::size_t steps = look.fills.size();
    const auto n =
        static_cast<std::size_t>(std::clamp(amount, 0.0f, 1.0f) * static_cast<float>(steps));
    if (n == 0) return std::nullopt;
    return look.fills[std::min(n, steps) - 1];
}

}  // namespace

SceneRenderer::SceneRenderer(const LookRegistry& looks, Renderer& renderer)
    : looks_(looks), particle_(looks.Find("particle_paint")), renderer_(renderer) {}

void SceneRenderer::DrawParticles(const GameObject& object) {
    const ParticleEffect* effect = object.GetComponent<ParticleEffect>();
    if (effect == nullptr || particle_ == nullptr || !particle_->clear) return;
    // The look is 0.2 across: a particle's size is its diameter.
    for (const ParticleEffect::Particle& p : effect->Particles()) {
        const Mat4 world = glm::scale(glm::translate(Mat4(1.0f), p.position), Vec3(p.size / 0.2f));
        renderer_.Submit(*particle_->clear, world, Vec4(Vec3(p.color), 1.0f),
                         Renderer::Layer::Clear);
    }
}

void SceneRenderer::Draw(Scene& scene, glm::ivec2 viewport, GLuint framebuffer) {
    const RenderView view = ViewOf(scene.camera(), viewport, framebuffer);
    const float aspect =
        static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const Vec2 halfExtent(scene.camera().orthographicSize * aspect,
                          scene.camera().orthographicSize);
    renderer_.Begin(view);
    drawnObjects_ = 0;
    // Ids start afresh in a new scene. (Were one to take an old one's address,
    // some still casters would pass for moving ones: slower, never wrong.)
    if (&scene != scene_) still_ = StillCasters();
    scene_ = &scene;
    scene.ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        DrawParticles(object);
        if (object.look.empty()) return;
        const Look* look = looks_.Find(object.look);
        if (look == nullptr) return;
        const Mat4 world = object.transform().LocalToWorld();
        if (!InView(view.view, halfExtent, world, look->radius)) return;
        using Layer = Renderer::Layer;
        const auto fill = FillOf(*look, object.lookFill);
        const bool casts = (look->opaque && look->castsShadow) || fill;
        const Layer caster =
            casts && still_.Still(object.id(), world, fill.value_or(look->opaque.value_or(0)))
                ? Layer::StillCaster
                : Layer::Caster;
        if (look->opaque)
            renderer_.Submit(*look->opaque, world, object.tint,
                             look->castsShadow ? caster : Layer::Ground);
        if (look->clear) renderer_.Submit(*look->clear, world, object.tint, Layer::Clear);
        if (fill) renderer_.Submit(*fill, world, object.tint, caster);
        ++drawnObjects_;
    });
    renderer_.End();
}

}  // namespace tw
