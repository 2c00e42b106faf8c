#pragma once
// Depth texture the sun renders into. Compared in the lit shader with
// hardware filtering, so a 3 x 3 tap gives soft edges.
#include <epoxy/gl.h>

namespace tw {

class ShadowMap {
public:
    explicit ShadowMap(int size);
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
