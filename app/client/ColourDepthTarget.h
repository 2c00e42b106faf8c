#pragma once
// A framebuffer to draw into offscreen: a colour texture (RGBA8) and a depth
// renderbuffer of one size.
#include "Gl.h"
#include "platform/core/Math.h"

namespace tw {

class ColourDepthTarget {
public:
    ColourDepthTarget() = default;
    ~ColourDepthTarget() { Release(); }
    ColourDepthTarget(const ColourDepthTarget&) = delete;
    ColourDepthTarget& operator=(const ColourDepthTarget&) = delete;

    // Makes it anew at this size, the texture read with `filter`; false (and
    // nothing kept) when the driver cannot. The bound framebuffer stays bound.
    bool Make(glm::ivec2 size, GLint filter);
    void Release();
    GLuint framebuffer() const { return framebuffer_; }
    GLuint colour() const { return colour_; }
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_{0};
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
};

}  // namespace tw
