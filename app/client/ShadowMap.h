#pragma once
// Depth texture the sun renders into, compared in the lit shader. Filtered,
// each tap blends four compares for soft edges; unfiltered, a tap is one
// compare: software GL pays for a filtered compare about as much as for
// the rest of the pixel, and the stretched scene softens the edge anyway.
//
// The casters that stand still are drawn into a depth target of their own,
// kept between frames. The map keeps its depths too: each frame puts back
// the still depths where the moving casters were drawn the frame before and
// adds the moving casters, so it holds what drawing them all would give.
#include <vector>

#include "Gl.h"
#include "ShadowTiles.h"

namespace tw {

class ShadowMap {
public:
    ShadowMap(int size, bool filtered);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the still casters' target, cleared, and its viewport; the caller
    // draws them.
    void BeginStillPass();
    // A moving caster within `radius` of `centre`, in the light's clip space
    // (-1..1 across the map), is about to be drawn.
    void AddMover(Vec2 centre, float radius) { movers_.push_back({centre, radius}); }
    // Binds the depth target, holding the still casters' depths, and its
    // viewport; the caller draws the moving casters it was told of.
    void BeginPass();
    void BindTexture(int unit) const;
    int size() const { return size_; }

private:
    struct Target {
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };
    Target MakeTarget(bool filtered) const;

    struct Mover {
        Vec2 centre;
        float radius;
    };
    void CopyStill(const ShadowTiles::Rect& rect) const;

    int size_;
    Target frame_;
    Target still_;
    bool stillRedrawn_ = false;
    std::vector<Mover> movers_;
    ShadowTiles drawnOver_;  // where the frame map holds moving casters
};

}  // namespace tw
