/*
 * Keeps one flag for each 32-texel tile of a square map. Mark sets the flags under a caster's
 * bounding square, and Take merges them into texel rectangles and clears them, so a rectangle list
 * covers the marks made since the Take before.
 */
#include "ShadowTiles.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Rounds up: a size of 100 gives 4 tiles, the last just 4 texels wide.
ShadowTiles::ShadowTiles(int mapSize)
    : size_(mapSize),
      tiles_((mapSize + kTexels - 1) / kTexels),
      marked_(static_cast<std::size_t>(tiles_ * tiles_), 0) {}

void ShadowTiles::Mark(Vec2 centre, float radius) {
    // A texel is drawn when its centre is covered: one texel of margin.
    const float half = static_cast<float>(size_) * 0.5f;
    // With size 1024, centre 0 and radius 0.1 this spans texels 459.8 to 564.2, which are tiles 14
    // to 17.
    const Vec2 low = (centre - radius + 1.0f) * half - 1.0f;
    const Vec2 high = (centre + radius + 1.0f) * half + 1.0f;
    // Leave before the clamp below, which would mark border tiles for a caster wholly off the map.
    if (high.x < 0.0f || high.y < 0.0f || low.x >= static_cast<float>(size_) ||
        low.y >= static_cast<float>(size_))
        return;
    auto tile = [&](float texel) {
        return std::clamp(static_cast<int>(std::floor(texel / kTexels)), 0, tiles_ - 1);
    };
    for (int y = tile(low.y); y <= tile(high.y); ++y) {
        for (int x = tile(low.x); x <= tile(high.x); ++x)
            marked_[static_cast<std::size_t>(y * tiles_ + x)] = 1;
    }
}

std::vector<ShadowTiles::Rect> ShadowTiles::Take() {
    std::vector<Rect> rects;
    std::vector<Rect> open;  // runs of the row before, still growing
    for (int y = 0; y < tiles_; ++y) {
        std::vector<Rect> row;
        for (int x = 0; x < tiles_; ++x) {
            char& tile = marked_[static_cast<std::size_t>(y * tiles_ + x)];
            // A gap starts a new run at width 0; the next line counts this tile.
            if (tile && (row.empty() || row.back().x + row.back().width != x))
                row.push_back(Rect{x, y, 0, 1});
            if (tile) ++row.back().width;
            tile = 0;
        }
        for (Rect& run : row) {
            const auto above = std::find_if(open.begin(), open.end(), [&](const Rect& r) {
                return r.x == run.x && r.width == run.width;
            });
            // A run matching one above in x and width takes over its top and grows a row taller.
            if (above != open.end()) run = Rect{run.x, above->y, run.width, above->height + 1};
        }
        // A rectangle that no run continued is finished.
        for (const Rect& was : open) {
            if (std::find_if(row.begin(), row.end(), [&](const Rect& r) {
                    return r.x == was.x && r.y == was.y;
                }) == row.end())
                rects.push_back(was);
        }
        open = std::move(row);
    }
    rects.insert(rects.end(), open.begin(), open.end());
    for (Rect& r : rects) {
        // Cuts the last tile back to the map's edge.
        r = Rect{r.x * kTexels, r.y * kTexels, std::min(r.width * kTexels, size_ - r.x * kTexels),
                 std::min(r.height * kTexels, size_ - r.y * kTexels)};
    }
    return rects;
}

}  // namespace tw
