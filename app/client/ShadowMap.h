#pragma once
// Depth texture the sun renders into, compared in the lit shader. Filtered,
// each tap blends four compares for soft edges; unfiltered, a tap is one
// compare: software GL pays for a filtered compare about as much as for
// the rest of the pixel, and the stretched scene softens the edge anyway.
//
// The casters that stand still are drawn into a depth target of their own,
// kept between frames; each frame starts from a copy of it and adds the
// moving casters, so the map holds the same depths as if all were drawn.
#include "Gl.h"

namespace tw {

class ShadowMap {
public:
    ShadowMap(int size, bool filtered);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the still casters' target, cleared, and its viewport; the caller
    // draws them.
    void BeginStillPass() const;
    // Binds the depth target, holding the still casters' depths, and its
    // viewport; the caller draws the moving casters.
    void BeginPass() const;
    void BindTexture(int unit) const;
    int size() const { return size_; }

private:
    struct Target {
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };
    Target MakeTarget(bool filtered) const;

    int size_;
    Target frame_;
    Target still_;
};

}  // namespace tw
