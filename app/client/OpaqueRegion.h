#pragma once
// Where a picture is fully opaque, as rectangles, and the rest of it as
// rectangles too (together they tile the picture without overlapping). Found
// in bands of rows; only runs worth a copy of their own count as opaque. A
// panel's picture copied over the window where it is opaque needs neither
// the 3D scene nor blending there.
#include <vector>

#include "platform/core/Math.h"

namespace tw {

// Framebuffer pixels, GL's way up: rows from the bottom; max is one past.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};
    bool operator==(const PixelRect&) const = default;
};

class OpaqueRegion {
public:
    static constexpr int kBand = 16;
    static constexpr int kShortestRun = 64;

    // `rgba`: the picture's rows as GL reads them, bottom row first, 4 bytes a pixel.
    void Find(const std::vector<unsigned char>& rgba, glm::ivec2 size);
    void Clear();
    const std::vector<PixelRect>& opaque() const { return opaque_; }
    const std::vector<PixelRect>& rest() const { return rest_; }

private:
    struct Span {
        int from;
        int to;
    };
    void OpaqueSpans(const std::vector<unsigned char>& rgba, glm::ivec2 size, int y0, int y1);
    static void Add(std::vector<PixelRect>& rects, const Span& span, int y0, int y1);

    std::vector<PixelRect> opaque_;
    std::vector<PixelRect> rest_;
    std::vector<unsigned char> column_;
    std::vector<Span> spans_;
};

}  // namespace tw
