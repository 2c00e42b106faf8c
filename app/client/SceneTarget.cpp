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

SceneTarget::~SceneTarget() {
    Release();
    glDeleteVertexArrays(1, &vao_);
}

void SceneTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

GLuint SceneTarget::Prepare(glm::ivec2 size) {
    if (size == size_ && framebuffer_ != 0) return framebuffer_;
    Release();
    size_ = size;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("scene target framebuffer incomplete");
    return framebuffer_;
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
    glBindTexture(GL_TEXTURE_2D, colour_);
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
