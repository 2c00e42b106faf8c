/*
 * Draws ImGui's frame with OpenGL, using depth to skip hidden pixels and a stored picture of the
 * backdrop when its list holds still. Render settles the framebuffer size, then either presents
 * the scene and draws all the lists, or goes through DrawOverPicture. Both ways end in the same
 * steps: Prepare batches and uploads, DrawOpaque runs before DrawBlended, and Finish restores the
 * GL state. Batches, size and the current limiting rect are members shared by these steps, so the
 * order of calls matters.
 */
#include "UiDrawDataRenderer.h"

#include <algorithm>
#include <cstdint>

#include "ShaderProgram.h"
#include "UiDrawLists.h"
#include "UiShaders.h"

namespace tw {

namespace {

GLuint TextureOf(ImTextureID id) {
    return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id));
}

}  // namespace

// Needs a current GL context and an ImGui context, since the picture's own draw list borrows
// ImGui's shared data.
UiDrawDataRenderer::UiDrawDataRenderer()
    : solid_(std::make_unique<ShaderProgram>("interface solid", shaders::kUiVertex,
                                             shaders::kUiSolidFragment)),
      textured_(std::make_unique<ShaderProgram>("interface textured", shaders::kUiVertex,
                                                shaders::kUiTexturedFragment)),
      picture_(ImGui::GetDrawListSharedData()) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, so binding vao_ later brings the index buffer with
    // it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: the four colour bytes reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
}

UiDrawDataRenderer::~UiDrawDataRenderer() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void UiDrawDataRenderer::Render(const ImDrawData& data, const ImDrawList* backdrop,
                                const ScenePresenter& present) {
    // In pixels, not display units: 800 by 600 at a scale of 2 gives 1600 by 1200. Set before
    // anything else because the viewport, the scissor and the picture's size all depend on it.
    framebuffer_ = glm::ivec2(static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x),
                              static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y));
    ImDrawList** end = data.CmdLists + data.CmdListsCount;
    // A null backdrop, or one not in this frame, yields end; the test below then keeps it from
    // being dereferenced.
    ImDrawList** list = std::find(data.CmdLists, end, backdrop);
    fromPicture_ =
        framebuffer_.x > 0 && framebuffer_.y > 0 && list != end && UsePicture(data, **list);
    // Without a backdrop the kept list goes too, so one that returns has to prove itself steady
    // again.
    if (list == end) backdrop_.Forget();
    if (fromPicture_) {
        DrawOverPicture(data, list, present);
        return;
    }
    // Null means there are no rects to keep to, unlike the call in DrawOverPicture. The scene goes
    // first because the interface is blended over it.
    if (present) present(nullptr);
    Draw(data);
}

// A new list is refused on its first frame, drawn into the texture on the second and reused from
// the third. Steady is asked every time because it also stores the list for the next comparison.
// If the framebuffer cannot be made, the frame is drawn the ordinary way.
bool UiDrawDataRenderer::UsePicture(const ImDrawData& data, ImDrawList& backdrop) {
    if (!backdrop_.Steady(backdrop, framebuffer_)) return false;  // sliding, or it changed
    if (backdrop_.held()) return true;
    if (!backdrop_.BeginPicture()) return false;
    ImDrawList* alone = &backdrop;
    Draw(Lists(data, &alone, &alone + 1, nullptr));
    backdrop_.EndPicture();
    return true;
}

// The opaque part first: a copy, while the raster threads may still be busy
// with the 3D scene, which is drawn into its own target.
void UiDrawDataRenderer::DrawOverPicture(const ImDrawData& data, ImDrawList** backdrop,
                                         const ScenePresenter& present) {
    backdrop_.CopyOpaque();
    const std::vector<PixelRect>& rest = backdrop_.region().rest();
    if (present) present(&rest);
    PreparePicture(data);
    // Lists beneath the backdrop, and the picture over them, are needed only where the picture is
    // see-through; elsewhere the copy already holds the final pixels.
    DrawWithin(Lists(data, data.CmdLists, backdrop, &picture_), rest);
    // Lists above the backdrop can cover any part of the window, so they are drawn without the
    // rects, in a batch of their own with a freshly cleared depth buffer.
    Draw(Lists(data, backdrop + 1, data.CmdLists + data.CmdListsCount, nullptr));
}

void UiDrawDataRenderer::PreparePicture(const ImDrawData& data) {
    const ImVec2 min = data.DisplayPos;
    const ImVec2 max(min.x + data.DisplaySize.x, min.y + data.DisplaySize.y);
    // The reset empties the clip and texture stacks, so both are pushed again before the image is
    // added.
    picture_._ResetForNewFrame();
    picture_.PushClipRect(min, max, false);
    picture_.PushTextureID(backdrop_.texture());
    // GL's rows run from the bottom.
    picture_.AddImage(backdrop_.texture(), min, max, ImVec2(0, 1), ImVec2(1, 0));
}

// Makes a frame of the chosen lists, with the display size and scale of the original. The result
// is the member frame_, which the next call overwrites, so it has to be drawn before then.
const ImDrawData& UiDrawDataRenderer::Lists(const ImDrawData& data, ImDrawList** first,
                                            ImDrawList** last, ImDrawList* extra) {
    lists_.assign(first, last);
    if (extra != nullptr) lists_.push_back(extra);
    frame_ = data;
    UiDrawLists::Point(frame_, lists_);
    return frame_;
}

void UiDrawDataRenderer::Draw(const ImDrawData& data) {
    // WebGL reads an empty upload as "all of the source": nothing to draw, no upload.
    if (framebuffer_.x <= 0 || framebuffer_.y <= 0 || data.TotalIdxCount == 0) return;
    Prepare(data);
    DrawOpaque(data);
    DrawBlended(data);
    Finish();
}

// Batches and uploads once, then draws the same buffers for each rect with the scissor narrowed to
// it. The size needs no check here, as Render takes this way only with a framebuffer that has
// pixels.
void UiDrawDataRenderer::DrawWithin(const ImDrawData& data, const std::vector<PixelRect>& rects) {
    if (data.TotalIdxCount == 0) return;
    Prepare(data);
    for (const PixelRect& rect : rects) {
        within_ = &rect;
        DrawOpaque(data);
        DrawBlended(data);
    }
    // Cleared so that later draws are not cut to the last rect.
    within_ = nullptr;
    Finish();
}

void UiDrawDataRenderer::Prepare(const ImDrawData& data) {
    const ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    // The white pixel in the font atlas is what marks a triangle as plain colour. The batches must
    // be built before Upload sends them and before SetUp counts their vertices.
    batches_.Build(data, fonts.TexID, fonts.TexUvWhitePixel);
    Upload();
    ClearDepth();
    // Triangles of either winding have to show.
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
}

void UiDrawDataRenderer::Finish() const {
    glBindVertexArray(0);
    // The scene's passes and the scene target's blit expect these.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Whatever the 3D scene left in the depth buffer is no concern of the interface.
void UiDrawDataRenderer::ClearDepth() const {
    glViewport(0, 0, framebuffer_.x, framebuffer_.y);
    // A clear obeys the scissor and the depth mask, so the first is turned off and the second on
    // before it; otherwise old depths could remain.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void UiDrawDataRenderer::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batches_.vertices().size() * sizeof(ImDrawVert)),
                 batches_.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batches_.indices().size() * sizeof(std::uint32_t)),
                 batches_.indices().data(), GL_STREAM_DRAW);
}

void UiDrawDataRenderer::SetUp(const ImDrawData& data, const ShaderProgram& program) const {
    program.Use();
    const ImVec2 scale(2.0f / data.DisplaySize.x, -2.0f / data.DisplaySize.y);
    // Maps display coordinates to clip space with y turned over. On an 800 by 600 display at the
    // origin, x 400 becomes 0, y 0 becomes 1 and y 600 becomes -1.
    glUniform4f(program.Uniform("uToClip"), scale.x, scale.y, -1.0f - data.DisplayPos.x * scale.x,
                1.0f - data.DisplayPos.y * scale.y);
    // Clip space is 2 deep, and dividing by one more than the vertex count leaves room for each
    // vertex at its own depth: three vertices give steps of 0.5.
    program.Set("uDepthStep", 2.0f / static_cast<float>(batches_.vertices().size() + 1));
}

void UiDrawDataRenderer::DrawOpaque(const ImDrawData& data) const {
    glDisable(GL_BLEND);
    SetUp(data, *solid_);
    for (const UiDrawBatches::Draw& draw : batches_.opaque()) {
        if (Scissor(data, draw.clip)) Elements(draw);
    }
}

void UiDrawDataRenderer::DrawBlended(const ImDrawData& data) const {
    // Blended triangles are tested against the opaque ones but write no depth, so they do not hide
    // one another where they overlap.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that it adds up as coverage. White at half alpha over
    // transparent black leaves colour 0.5 and alpha 0.5, the premultiplied form the backdrop's
    // texture needs.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only the textured program is set up here. The solid one still has its uniforms from
    // DrawOpaque, which therefore has to run first.
    SetUp(data, *textured_);
    textured_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    const ShaderProgram* used = textured_.get();
    bool premultiplied = false;
    for (const UiDrawBatches::Draw& draw : batches_.blended()) {
        if (!Scissor(data, draw.clip)) continue;
        const ShaderProgram* program = draw.texture != nullptr ? textured_.get() : solid_.get();
        if (program != used) program->Use();
        used = program;
        if (draw.texture != nullptr) glBindTexture(GL_TEXTURE_2D, TextureOf(draw.texture));
        // The backdrop's picture holds colours already weighed by their coverage.
        const bool picture = draw.texture != nullptr && draw.texture == backdrop_.texture();
        // The blend function changes only when going to or from the picture, whose colours must
        // not be multiplied by alpha a second time.
        if (premultiplied != picture) {
            premultiplied = !premultiplied;
            glBlendFuncSeparate(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        Elements(draw);
    }
}

// Sets the scissor to a clip rect, or returns false when nothing of it is left and the draw can be
// skipped. At a scale of 1 and a height of 600, a clip from y 100 to 150 starts at row 450 and is
// 50 rows high.
bool UiDrawDataRenderer::Scissor(const ImDrawData& data, const ImVec4& clip) const {
    const ImVec2 s = data.FramebufferScale;
    const ImVec2 min((clip.x - data.DisplayPos.x) * s.x, (clip.y - data.DisplayPos.y) * s.y);
    const ImVec2 max((clip.z - data.DisplayPos.x) * s.x, (clip.w - data.DisplayPos.y) * s.y);
    if (max.x <= min.x || max.y <= min.y) return false;
    // GL counts rows from the bottom.
    glm::ivec2 from(static_cast<GLint>(min.x),
                    static_cast<GLint>(static_cast<float>(framebuffer_.y) - max.y));
    glm::ivec2 to =
        from + glm::ivec2(static_cast<GLsizei>(max.x - min.x), static_cast<GLsizei>(max.y - min.y));
    if (within_ != nullptr) {
        from = glm::max(from, within_->min);
        to = glm::min(to, within_->max);
        // Rects that do not meet would give a negative size, which glScissor rejects as an error.
        if (to.x <= from.x || to.y <= from.y) return false;
    }
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    return true;
}

void UiDrawDataRenderer::Elements(const UiDrawBatches::Draw& draw) const {
    // GL wants the start in bytes: a draw whose first index is 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(draw.first * sizeof(std::uint32_t)));
}

}  // namespace tw
