#pragma once
// Draws lit, flat-shaded meshes. Callers Submit instances between Begin and
// End; End draws them batched by mesh (one instanced draw per mesh and pass),
// so hundreds of workers cost a handful of draw calls.
//
// Profiles: with shadows on, the sun renders a depth map of the opaque
// instances first; with shadows off, that pass is skipped and the pixels are
// lit by a program with no shadow code at all.
// Meshes carry their colours (sRGB; alpha < 1 see-through, alpha 2 unlit);
// an instance's tint replaces the colour of the corners marked for paint.
// See-through meshes are drawn after the opaque ones; neither they nor the
// ground layer cast shadows (flat ground would only fill the shadow map).
// The still casters' shadows are kept between frames (ShadowMap): only the
// moving ones are drawn into the sun's map each frame.
#include <memory>
#include <vector>

#include "Gl.h"
#include "MeshLibrary.h"
#include "platform/core/Math.h"

namespace tw {

class ShaderProgram;
class ShadowMap;

struct RenderView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    // Ground area the shadows have to cover.
    Vec3 focus{0.0f};
    float radius = 20.0f;
    glm::ivec2 viewport{1, 1};
    GLuint framebuffer = 0;  // 0: the window's
};

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    std::size_t triangles = 0;
    int stillCasters = 0;
    // Frames so far in which the still casters' kept shadows were drawn again.
    int stillShadowRedraws = 0;
};

class Renderer {
public:
    // Soft shadows take four filtered taps of a 2048 map; otherwise one
    // unfiltered tap of a 1024 map, for software GL, which pays per pixel.
    Renderer(const MeshLibrary& meshes, bool softShadows);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetShadows(bool on) { shadows_ = on; }
    bool shadows() const { return shadows_; }

    void Begin(const RenderView& view);
    enum class Layer { Caster, StillCaster, Ground, Clear };
    void Submit(MeshId mesh, const Mat4& model, Vec4 tint, Layer layer);
    void End();
    const RenderStats& stats() const { return stats_; }

private:
    struct Instance {
        Mat4 model;
        Vec4 tint;
    };
    struct Batch {
        MeshId mesh;
        std::size_t first;
        std::size_t count;
    };
    struct MeshRange {
        std::size_t firstIndex;
        GLsizei indexCount;
        float radius;  // of a sphere about the origin holding its corners
    };

    void UploadMeshes();
    void SetUpInstanceAttributes();
    // Moves the queued instances to the staging buffer; returns their batches.
    std::vector<Batch> Stage(std::vector<std::vector<Instance>>& queues);
    void UploadStaging();
    void DrawBatches(const std::vector<Batch>& batches);
    Mat4 LightViewProjection() const;
    void SetShadowPassState();
    bool StillShadowsChanged(const std::vector<Batch>& still, const Mat4& light);
    void TellMovers(const std::vector<Batch>& moving, const Mat4& light);
    void DrawShadowPass(const std::vector<Batch>& still, const std::vector<Batch>& moving,
                        const Mat4& light);
    void UseLitProgram(const Mat4& light);
    void DrawOpaque(const std::vector<Batch>& still, const std::vector<Batch>& moving,
                    const std::vector<Batch>& ground, const Mat4& light);
    void DrawSky();
    void DrawClear(const std::vector<Batch>& clear, const Mat4& light);

    const MeshLibrary& meshes_;
    std::uint32_t uploadedRevision_ = ~0u;
    std::vector<MeshRange> ranges_;
    std::unique_ptr<ShaderProgram> lit_;
    std::unique_ptr<ShaderProgram> litShadowed_;
    std::unique_ptr<ShaderProgram> depth_;
    std::unique_ptr<ShaderProgram> sky_;
    std::unique_ptr<ShadowMap> shadowMap_;
    GLuint vao_ = 0;
    GLuint skyVao_ = 0;
    GLuint meshBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;

    RenderView view_;
    bool shadows_ = true;
    std::vector<std::vector<Instance>> casters_;
    std::vector<std::vector<Instance>> stillCasters_;
    std::vector<std::vector<Instance>> ground_;
    std::vector<std::vector<Instance>> clear_;
    std::vector<Instance> staging_;
    // What the kept still shadows were drawn from.
    std::vector<std::byte> stillShadowKey_;
    std::vector<std::byte> key_;
    RenderStats stats_;
};

}  // namespace tw
