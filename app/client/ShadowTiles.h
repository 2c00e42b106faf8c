#pragma once
// Which tiles of the sun's depth map the moving casters were drawn into, so
// that the next frame puts back only those from the still casters' map
// (software GL pays for every texel copied, and movers cover little of it).
#include <vector>

#include "platform/core/Math.h"

namespace tw {

class ShadowTiles {
public:
    static constexpr int kTexels = 32;
    struct Rect {
        int x, y, width, height;  // in texels
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    explicit ShadowTiles(int mapSize);

    // A caster within `radius` of `centre`, in the light's clip space
    // (-1..1 across the map), was drawn: the tiles it may have touched.
    void Mark(Vec2 centre, float radius);
    // The marked tiles as few rectangles (runs of a row, stacked where
    // rows repeat); none are marked afterwards.
    std::vector<Rect> Take();

private:
    int size_;
    int tiles_;
    std::vector<char> marked_;
};

}  // namespace tw
