/*
 * Turns a frame's submitted instances into a few instanced OpenGL draws. Begin stores the view and
 * rebuilds the mesh buffers if the library's revision moved; Submit sorts instances into queues by
 * layer and mesh; End does the drawing. End first packs the queues into one staging array and
 * uploads it once, and the batches then refer to slices of it in the shadow, opaque and
 * see-through passes. The passes share GL state such as depth mask, depth function, culling and
 * winding, so their order matters and End puts back what the next frame expects.
 */
#include "Renderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "RendererShaders.h"
#include "ShaderProgram.h"
#include "ShadowMap.h"

namespace tw {

namespace {

// Light and sky, in linear colour. The sun stands high behind the camera's
// left shoulder so shadows fall to the lower right, away from the viewer.
const Vec3 kSunDirection = glm::normalize(Vec3(-0.42f, 0.82f, -0.30f));
const Vec3 kSunColour(0.90f, 0.85f, 0.76f);
// The vertex shader blends the two ambients by the normal's height: a face looking up gets the sky
// value, one looking down the ground value, a wall half of each.
const Vec3 kSkyAmbient(0.47f, 0.51f, 0.58f);
const Vec3 kGroundAmbient(0.27f, 0.26f, 0.25f);
// The backdrop behind everything is the grass round the factory.
const Vec3 kSkyTop(0.22f, 0.46f, 0.12f);
const Vec3 kSkyBottom(0.30f, 0.56f, 0.17f);

// Attributes 1 to 4 are the model matrix's columns and 5 is the tint; 0 and 6 to 8 belong to the
// vertex. The shaders' layout locations must match.
constexpr GLuint kInstanceFirstAttribute = 1;

struct Vertex {
    Vec3 position;
    Vec4 colour;
    float paint;
    Vec3 normal;
    // Holds every field, because corners with equal keys are merged. A field added to Vertex must
    // be added here too, or corners that differ only in it would collapse into one.
    auto Key() const {
        return std::make_tuple(position.x, position.y, position.z, normal.x, normal.y, normal.z,
                               colour.x, colour.y, colour.z, colour.w, paint);
    }
};

// Copies the raw bytes of the value, so T must be trivially copyable.
template <typename T>
void Append(std::vector<std::byte>& bytes, const T& value) {
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof value);
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// GLSL wants the version line first, so the defines go between it and the body. With empty defines
// SHADOW_TAPS stays undefined and the shadow lookup is compiled out.
std::unique_ptr<ShaderProgram> LitProgram(const char* name, const char* defines) {
    return std::make_unique<ShaderProgram>(
        name, std::string(shaders::kInstanceInputs) + shaders::kInstancedVertex,
        std::string("#version 330 core\n") + defines + shaders::kLitFragment);
}

}  // namespace

// Needs a current GL context, as it creates programs, buffers and vertex arrays.
Renderer::Renderer(const MeshLibrary& meshes, bool softShadows)
    : meshes_(meshes),
      lit_(LitProgram("lit", "")),
      litShadowed_(LitProgram("lit shadowed",
                              softShadows ? "#define SHADOW_TAPS 4\n" : "#define SHADOW_TAPS 1\n")),
      depth_(std::make_unique<ShaderProgram>(
          "depth", std::string(shaders::kInstanceInputs) + shaders::kDepthVertex,
          shaders::kDepthFragment)),
      sky_(std::make_unique<ShaderProgram>("sky", shaders::kWindowVertex, shaders::kSkyFragment)),
      shadowMap_(std::make_unique<ShadowMap>(softShadows ? 2048 : 1024, softShadows)) {
    glGenVertexArrays(1, &vao_);
    // Stays without attributes: the sky's corners come from gl_VertexID, but a core profile still
    // needs a vertex array bound to draw.
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &meshBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffer_);
    glEnableVertexAttribArray(0);
    // The pointer call records the buffer bound at that moment, so meshBuffer_ must be bound even
    // though it has no data yet. The null offset relies on position being Vertex's first field.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, paint)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Divisor 1 advances these once per instance instead of once per corner. Their pointers are
    // set for each batch in DrawBatches.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(kInstanceFirstAttribute + i);
        glVertexAttribDivisor(kInstanceFirstAttribute + i, 1);
    }
    glBindVertexArray(0);
}

// Defined here, where ShaderProgram and ShadowMap are complete types, as the unique_ptr members
// need that to delete them.
Renderer::~Renderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &meshBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &vao_);
}

// Rebuilds all meshes into one vertex and one index buffer; ranges_, indexed by mesh id, records
// each mesh's slice.
void Renderer::UploadMeshes() {
    // Each corner takes its face's normal; corners equal in everything are
    // stored once, so a vertex is shaded once per draw.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    ranges_.clear();
    for (MeshId id = 0; id < meshes_.Count(); ++id) {
        const MeshData& mesh = meshes_.Mesh(id);
        const std::size_t firstIndex = indices.size();
        float radius = 0.0f;
        std::map<decltype(Vertex{}.Key()), std::uint32_t> welded;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            // First corner of the triangle that holds corner i: for i = 7 it is 6, so corners 6, 7
            // and 8 give the normal. Positions must therefore come in whole triples.
            const std::size_t face = i - i % 3;
            const Vec3 normal =
                glm::normalize(glm::cross(mesh.positions[face + 1] - mesh.positions[face],
                                          mesh.positions[face + 2] - mesh.positions[face]));
            // Without colours a mesh is white; without paint marks it ignores the instance's tint.
            const Vertex v{mesh.positions[i], mesh.colours.empty() ? Vec4(1.0f) : mesh.colours[i],
                           mesh.paint.empty() ? 0.0f : mesh.paint[i], normal};
            // Indices count from the buffer's start: WebGL 2 has no base vertex.
            radius = std::max(radius, glm::length(v.position));
            const auto next = static_cast<std::uint32_t>(vertices.size());
            // For a known key emplace changes nothing and returns the earlier entry, so at->second
            // is right either way. A flat quad of one colour turns six corners into four vertices
            // and six indices.
            const auto [at, added] = welded.emplace(v.Key(), next);
            if (added) vertices.push_back(v);
            indices.push_back(at->second);
        }
        // Pushed for empty meshes too, with a count of 0, so that ranges_ stays indexed by mesh
        // id.
        ranges_.push_back({firstIndex, static_cast<GLsizei>(indices.size() - firstIndex), radius});
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // The element buffer binding is stored in the vertex array, so vao_ has to be bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    uploadedRevision_ = meshes_.revision();
}

void Renderer::Begin(const RenderView& view) {
    view_ = view;
    // This counter runs over the renderer's whole life, so it is carried across the reset of the
    // per-frame figures.
    const int redraws = stats_.stillShadowRedraws;
    stats_ = {};
    stats_.stillShadowRedraws = redraws;
    if (uploadedRevision_ != meshes_.revision()) UploadMeshes();
    // Must follow the library's size before any Submit. A mesh added after Begin has no queue yet,
    // and Submit drops its instances.
    casters_.resize(meshes_.Count());
    stillCasters_.resize(meshes_.Count());
    ground_.resize(meshes_.Count());
    clear_.resize(meshes_.Count());
}

void Renderer::Submit(MeshId mesh, const Mat4& model, Vec4 tint, Layer layer) {
    auto& queue = layer == Layer::Caster        ? casters_
                  : layer == Layer::StillCaster ? stillCasters_
                  : layer == Layer::Ground      ? ground_
                                                : clear_;
    if (mesh >= queue.size()) return;
    queue[mesh].push_back(Instance{model, tint});
}

std::vector<Renderer::Batch> Renderer::Stage(std::vector<std::vector<Instance>>& queues) {
    std::vector<Batch> batches;
    for (MeshId id = 0; id < queues.size(); ++id) {
        auto& queue = queues[id];
        if (queue.empty()) continue;
        // The batch is recorded before the insert, while staging_.size() is still its first index.
        // With 3 instances staged and 5 queued, it gets first 3 and count 5.
        batches.push_back(Batch{id, staging_.size(), queue.size()});
        staging_.insert(staging_.end(), queue.begin(), queue.end());
        stats_.instances += static_cast<int>(queue.size());
        stats_.triangles += queue.size() * static_cast<std::size_t>(ranges_[id].indexCount / 3);
        // Empties the queue for the next frame but keeps its memory.
        queue.clear();
    }
    return batches;
}

void Renderer::UploadStaging() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = staging_.size() * sizeof(Instance);
    if (bytes == 0) return;  // WebGL reads an empty upload as "all of the source"
    // Grows with half as much to spare and never shrinks: 10 instances of 80 bytes reserve 1200
    // bytes, enough for 15.
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 3 / 2;
    // Fresh storage each frame (orphaning) so the driver need not wait for the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging_.data());
}

// Program, framebuffer and depth or blend state are the caller's business. The staging data must
// already be uploaded, since batches are offsets into it.
void Renderer::DrawBatches(const std::vector<Batch>& batches) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const Batch& batch : batches) {
        // GL 3.3 has no base instance: point the instance attributes at the batch.
        const auto base = static_cast<std::uintptr_t>(batch.first * sizeof(Instance));
        // An instance takes 80 bytes, so a batch starting at instance 3 has base 240 and its third
        // matrix column lies at 240 + 32 = 272.
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(kInstanceFirstAttribute + column, 4, GL_FLOAT, GL_FALSE,
                                  sizeof(Instance),
                                  reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
        }
        glVertexAttribPointer(kInstanceFirstAttribute + 4, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, tint)));
        const MeshRange& range = ranges_[batch.mesh];
        glDrawElementsInstanced(
            GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)),
            static_cast<GLsizei>(batch.count));
        ++stats_.drawCalls;
    }
}

Mat4 Renderer::LightViewProjection() const {
    const float r = view_.radius;
    const Mat4 lightView =
        glm::lookAt(view_.focus + kSunDirection * (r * 2.0f), view_.focus, Vec3(0.0f, 1.0f, 0.0f));
    // The eye stands 2r from the focus and the depth range ends at 4r, so the focus is about
    // midway. A radius of 20 gives a box 40 wide, seen from 40 away.
    Mat4 lightProjection = glm::ortho(-r, r, -r, r, 0.1f, r * 4.0f);
    // Snap to whole shadow texels so the shadows do not crawl when the camera pans.
    const Mat4 lightViewProjection = lightProjection * lightView;
    const Vec4 origin = lightViewProjection * Vec4(view_.focus, 1.0f);
    const float texels = static_cast<float>(shadowMap_->size()) * 0.5f;
    const Vec2 offset = (glm::round(Vec2(origin) * texels) - Vec2(origin) * texels) / texels;
    lightProjection = glm::translate(Mat4(1.0f), Vec3(offset, 0.0f)) * lightProjection;
    return lightProjection * lightView;
}

// Drops the faces turned to the sun and draws those turned away, pushed slightly deeper, which
// helps against lit faces shadowing themselves. Relies on counter-clockwise winding, which End
// restores after each frame.
void Renderer::SetShadowPassState() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 2.0f);
}

// Whether the still casters, the light or the meshes differ from what the kept
// still shadows were drawn from: their places and meshes, byte for byte.
bool Renderer::StillShadowsChanged(const std::vector<Batch>& still, const Mat4& light) {
    key_.clear();
    // The light matrix is always in the key, so it never equals the initial empty one and the
    // first shadow pass draws the still casters. A changed focus or radius changes the matrix and
    // forces a redraw too.
    Append(key_, light);
    Append(key_, meshes_.revision());
    for (const Batch& batch : still) {
        Append(key_, batch.mesh);
        Append(key_, batch.count);
        // Only the model goes in: a new tint does not alter a shadow.
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i)
            Append(key_, staging_[i].model);
    }
    if (key_ == stillShadowKey_) return false;
    // Swapping keeps both buffers' memory for the next comparison.
    std::swap(key_, stillShadowKey_);
    return true;
}

// Where in the sun's map each moving caster can land.
void Renderer::TellMovers(const std::vector<Batch>& moving, const Mat4& light) {
    // Length of the matrix's first row, the factor from world to clip units: 1 / r, or 0.05 for a
    // radius of 20. The box is square, so it holds for y as well.
    const float lightScale = glm::length(Vec3(light[0][0], light[1][0], light[2][0]));
    for (const Batch& batch : moving) {
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const Mat4& model = staging_[i].model;
            // Taking the largest axis scale keeps the circle big enough for an unevenly scaled
            // caster.
            const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                          glm::length(Vec3(model[2]))});
            shadowMap_->AddMover(Vec2(light * model[3]),
                                 ranges_[batch.mesh].radius * scale * lightScale);
        }
    }
}

void Renderer::DrawShadowPass(const std::vector<Batch>& still, const std::vector<Batch>& moving,
                              const Mat4& light) {
    SetShadowPassState();
    depth_->Use();
    depth_->Set("uViewProjection", light);
    // If nothing changed, the still shadows from an earlier frame are used as they are.
    if (StillShadowsChanged(still, light)) {
        ++stats_.stillShadowRedraws;
        shadowMap_->BeginStillPass();
        DrawBatches(still);
    }
    // The movers are reported before BeginPass and drawn after it.
    TellMovers(moving, light);
    shadowMap_->BeginPass();
    DrawBatches(moving);
    // Without this reset the scene passes would inherit the depth shift and the front face
    // culling.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

void Renderer::DrawSky() {
    // The sky lies at the far plane, equal to the cleared depth, so GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The sky triangle winds counter-clockwise, which counts as a back face while End has
    // clockwise set as front.
    glDisable(GL_CULL_FACE);
    sky_->Use();
    sky_->Set("uTop", kSkyTop);
    sky_->Set("uBottom", kSkyBottom);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
}

void Renderer::UseLitProgram(const Mat4& light) {
    const ShaderProgram& lit = shadows_ ? *litShadowed_ : *lit_;
    lit.Use();
    lit.Set("uViewProjection", view_.projection * view_.view);
    lit.Set("uLightViewProjection", light);
    lit.Set("uSunDirection", kSunDirection);
    lit.Set("uSunColour", kSunColour);
    lit.Set("uSkyAmbient", kSkyAmbient);
    lit.Set("uGroundAmbient", kGroundAmbient);
    lit.Set("uShadowTexel", Vec2(1.0f / static_cast<float>(shadowMap_->size())));
    lit.Set("uViewport", Vec2(view_.viewport));
    // The sampler's unit has to match the one BindTexture is given.
    lit.Set("uShadowMap", 0);
    shadowMap_->BindTexture(0);
}

void Renderer::DrawOpaque(const std::vector<Batch>& still, const std::vector<Batch>& moving,
                          const std::vector<Batch>& ground, const Mat4& light) {
    glDepthMask(GL_TRUE);
    UseLitProgram(light);
    DrawBatches(still);
    DrawBatches(moving);
    // Ground comes last, so the depth test can reject the parts hidden by objects already drawn.
    DrawBatches(ground);
}

void Renderer::DrawClear(const std::vector<Batch>& clear, const Mat4& light) {
    if (clear.empty()) return;
    glDepthFunc(GL_LESS);
    // See-through surfaces are tested against the opaque depth but do not write their own, so one
    // cannot cut away another drawn later. They are not sorted: they blend in order of mesh id,
    // then submission.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    UseLitProgram(light);
    DrawBatches(clear);
    glDisable(GL_BLEND);
}

void Renderer::End() {
    staging_.clear();
    const std::vector<Batch> still = Stage(stillCasters_);
    // Has to come straight after the first Stage, while the instance count holds only the still
    // casters.
    stats_.stillCasters = stats_.instances;
    const std::vector<Batch> casters = Stage(casters_);
    const std::vector<Batch> ground = Stage(ground_);
    const std::vector<Batch> clear = Stage(clear_);
    // One upload serves all passes, so every layer must be staged by now.
    UploadStaging();
    const Mat4 light = LightViewProjection();
    if (shadows_) DrawShadowPass(still, casters, light);
    // The shadow pass draws into the sun's map, so the target and viewport are set again here.
    glBindFramebuffer(GL_FRAMEBUFFER, view_.framebuffer);
    glViewport(0, 0, view_.viewport.x, view_.viewport.y);
    // Only depth is cleared: the sky fills each pixel the opaque pass leaves untouched.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The camera's view mirrors the (left-handed) world, the sun's does not.
    glFrontFace(GL_CW);
    DrawOpaque(still, casters, ground, light);
    DrawSky();
    DrawClear(clear, light);
    glFrontFace(GL_CCW);
    glDepthFunc(GL_LESS);
    // DrawSky leaves depth writes off, and glClear obeys that mask, so without this the next
    // frame's depth clear could do nothing.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace tw
