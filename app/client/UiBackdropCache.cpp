/*
 * Keeps a picture of a draw list and tells whether the next list would draw the same. Steady has
 * to run first, as it stores the size and the list the picture is made for. The caller then draws
 * between BeginPicture, which redirects output into target_, and EndPicture, which reads the
 * pixels back so that region_ can find the parts CopyOpaque may blit. After a failure BeginPicture
 * refuses without trying again.
 */
#include "UiBackdropCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/Log.h"

namespace tw {

bool UiBackdropCache::Command::operator==(const Command& other) const {
    return clip.x == other.clip.x && clip.y == other.clip.y && clip.z == other.clip.z &&
           clip.w == other.clip.w && texture == other.texture &&
           vertexOffset == other.vertexOffset && indexOffset == other.indexOffset &&
           count == other.count;
}

bool UiBackdropCache::Steady(const ImDrawList& list, glm::ivec2 framebuffer) {
    if (framebuffer == size_ && Same(list)) return true;
    size_ = framebuffer;
    Keep(list);
    // The picture belongs to the replaced list, so it no longer counts as held.
    held_ = false;
    return false;
}

bool UiBackdropCache::Same(const ImDrawList& list) const {
    const auto vertices = static_cast<std::size_t>(list.VtxBuffer.Size);
    const auto indices = static_cast<std::size_t>(list.IdxBuffer.Size);
    // Equal counts come first: the index into commands_ and the memcmp lengths below depend on
    // them.
    if (vertices != vertices_.size() || indices != indices_.size() ||
        static_cast<std::size_t>(list.CmdBuffer.Size) != commands_.size()) {
        return false;
    }
    for (int i = 0; i < list.CmdBuffer.Size; ++i) {
        const ImDrawCmd& cmd = list.CmdBuffer[i];
        // The values must follow the order of Command's fields.
        const Command command{cmd.ClipRect, cmd.TextureId, cmd.VtxOffset, cmd.IdxOffset,
                              cmd.ElemCount};
        if (!(command == commands_[static_cast<std::size_t>(i)])) return false;
    }
    // A vertex is floats and a colour without padding: equal bytes, equal pixels.
    return std::memcmp(list.VtxBuffer.Data, vertices_.data(), vertices * sizeof(ImDrawVert)) == 0 &&
           std::memcmp(list.IdxBuffer.Data, indices_.data(), indices * sizeof(ImDrawIdx)) == 0;
}

void UiBackdropCache::Keep(const ImDrawList& list) {
    vertices_.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
    indices_.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    commands_.clear();
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        commands_.push_back(
            {cmd.ClipRect, cmd.TextureId, cmd.VtxOffset, cmd.IdxOffset, cmd.ElemCount});
    }
}

// On software GL a copy between framebuffers of one format is a copy of rows,
// far cheaper than drawing the picture textured.
void UiBackdropCache::CopyOpaque() const {
    GLint draw = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer());
    // The scissor would clip the blits too. It stays off on return.
    glDisable(GL_SCISSOR_TEST);
    // Source and target rectangles are the same, so nothing is scaled.
    for (const PixelRect& r : region_.opaque()) {
        glBlitFramebuffer(r.min.x, r.min.y, r.max.x, r.max.y, r.min.x, r.min.y, r.max.x, r.max.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Binds reading as well as drawing to the destination.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(draw));
}

// Leaves failed_ and target_ alone, so a refusal stays in force and the framebuffer can be used
// again.
void UiBackdropCache::Forget() {
    region_.Clear();
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    held_ = false;
}

ImTextureID UiBackdropCache::texture() const {
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(target_.colour()));
}

bool UiBackdropCache::BeginPicture() {
    if (failed_) return false;
    // No copy goes into a multisampled window (--msaa): it keeps drawing the panel itself.
    GLint samples = 0;
    // Asks about the framebuffer bound now, so the destination must be bound when this is called.
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (samples > 0) {
        failed_ = true;
        return false;
    }
    // The target is remade just when the size changed or none exists yet.
    if ((target_.size() != size_ || target_.framebuffer() == 0) &&
        !target_.Make(size_, GL_NEAREST)) {  // one texel a pixel: read back unchanged
        LogWarning("the interface's backdrop has no framebuffer: drawn afresh every frame");
        failed_ = true;
        return false;
    }
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer());
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_SCISSOR_TEST);
    // Pixels the caller does not draw keep alpha 0.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void UiBackdropCache::EndPicture() {
    // Four bytes a pixel: 1920 by 1080 takes 8,294,400 bytes.
    pixels_.resize(static_cast<std::size_t>(size_.x) * size_.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Has to run before the old framebuffer is bound again, since it reads the bound one.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    region_.Find(pixels_, size_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    // The earlier viewport was not saved, so size_ must match the framebuffer returned to.
    glViewport(0, 0, size_.x, size_.y);
    held_ = true;
}

}  // namespace tw
