/*
 * Manages two square depth textures: one for casters that stand still, one that the lit shader
 * samples. BeginStillPass opens the first for redrawing; BeginPass copies from it into the second
 * and leaves that bound for the moving casters. AddMover calls have to come before the BeginPass
 * of their frame, which consumes the list. The first BeginPass needs a BeginStillPass before it,
 * since the textures start with undefined contents.
 */
#include "ShadowMap.h"

#include <stdexcept>

namespace tw {

// MakeTarget reads size_, so size_ must stay declared ahead of both targets.
ShadowMap::ShadowMap(int size, bool filtered)
    : size_(size), frame_(MakeTarget(filtered)), still_(MakeTarget(false)), drawnOver_(size) {}

ShadowMap::Target ShadowMap::MakeTarget(bool filtered) const {
    Target target;
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sample returns the result of the compare, not a depth: 1 where the reference is at or
    // nearer than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    // With no colour attachment, both colour buffers are switched off.
    const GLenum noColour = GL_NONE;
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("shadow map framebuffer incomplete");
    return target;
}

ShadowMap::~ShadowMap() {
    for (const Target& target : {frame_, still_}) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
    }
}

void ShadowMap::BeginStillPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    stillRedrawn_ = true;
}

void ShadowMap::CopyStill(const ShadowTiles::Rect& r) const {
    glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width,
                      r.y + r.height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void ShadowMap::BeginPass() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer);
    // Take the old marks before the loop below adds this frame's, or the two sets would mix.
    const std::vector<ShadowTiles::Rect> drawnOver = drawnOver_.Take();
    // New still depths may differ anywhere, so the whole map is copied and the old marks are
    // dropped.
    if (stillRedrawn_) {
        CopyStill(ShadowTiles::Rect{0, 0, size_, size_});
    } else {
        for (const ShadowTiles::Rect& rect : drawnOver) CopyStill(rect);
    }
    stillRedrawn_ = false;
    // These marks are used by the next BeginPass, which wipes the movers drawn now.
    for (const Mover& mover : movers_) drawnOver_.Mark(mover.centre, mover.radius);
    movers_.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    glViewport(0, 0, size_, size_);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, frame_.texture);
}

}  // namespace tw
