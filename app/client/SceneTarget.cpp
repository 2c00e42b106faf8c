#include "SceneTarget.h"

#include <stdexcept>

#include "RendererShaders.h"
#include "ShaderProgram.h"

namespace tw {

// The target is a texture drawn over the window rather than a renderbuffer
// blitted: the browser's software GL (ANGLE on SwiftShader) took 7 ms a frame
// for a stretching blit at 540 x 960 and far less for the same as a draw.
SceneTarget::SceneTarget()
    : present_(std::make_unique<ShaderProgram>("present", shaders::kWindowVertex,
                                               shaders::kPresentFragment)) {
    glGenVertexArrays(1, &vao_);
}

SceneTarget::~SceneTarget() { glDeleteVertexArrays(1, &vao_); }

GLuint SceneTarget::Prepare(glm::ivec2 size) {
    if (size == target_.size() && target_.framebuffer() != 0) return target_.framebuffer();
    if (!target_.Make(size, GL_LINEAR))
        throw std::runtime_error("scene target framebuffer incomplete");
    return target_.framebuffer();
}

void SceneTarget::Present(glm::ivec2 windowSize, const std::vector<PixelRect>* within) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    present_->Use();
    present_->Set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.colour());
    glBindVertexArray(vao_);
    if (within == nullptr) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        // The same triangle, cut by the scissor: each pixel reads what it would read uncut.
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& r : *within) {
            glScissor(r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(0);
}

}  // namespace tw
