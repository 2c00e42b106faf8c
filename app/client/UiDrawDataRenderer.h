#pragma once
// Draws ImGui's draw data (the interface, then the developer overlay) into the
// bound framebuffer: the opaque triangles first, writing depth, then the rest
// blended behind the depth test (see UiDrawBatches). Takes the place of
// ImGui's own OpenGL renderer, whose font texture it uses.
#include <imgui.h>

#include <memory>

#include "Gl.h"
#include "UiDrawBatches.h"
#include "platform/core/Math.h"

namespace tw {

class ShaderProgram;

class UiDrawDataRenderer {
public:
    UiDrawDataRenderer();
    ~UiDrawDataRenderer();
    UiDrawDataRenderer(const UiDrawDataRenderer&) = delete;
    UiDrawDataRenderer& operator=(const UiDrawDataRenderer&) = delete;

    void Render(const ImDrawData& data);

private:
    void Upload();
    void ClearDepth() const;
    void SetUp(const ImDrawData& data, const ShaderProgram& program) const;
    void DrawOpaque(const ImDrawData& data) const;
    void DrawBlended(const ImDrawData& data) const;
    // False when the clip leaves nothing to draw.
    bool Scissor(const ImDrawData& data, const ImVec4& clip) const;
    void Elements(const UiDrawBatches::Draw& draw) const;

    std::unique_ptr<ShaderProgram> solid_;
    std::unique_ptr<ShaderProgram> textured_;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    UiDrawBatches batches_;
    glm::ivec2 framebuffer_{0};
};

}  // namespace tw
