#pragma once
// Depth texture the sun renders into, compared in the lit shader. Filtered,
// each tap blends four compares for soft edges; unfiltered, a tap is one
// compare: software GL pays for a filtered compare about as much as for
// the rest of the pixel, and the stretched scene softens the edge anyway.
#include "Gl.h"

namespace tw {

class ShadowMap {
public:
    ShadowMap(int size, bool filtered);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the depth target and its viewport; the caller draws the casters.
    void BeginPass() const;
    void BindTexture(int unit) const;
    int size() const { return size_; }

private:
    int size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace tw
