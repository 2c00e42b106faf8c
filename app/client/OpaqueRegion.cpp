/*
 * Cuts the picture into bands of rows, and each band into opaque spans and the gaps between them.
 * OpaqueSpans leaves its result in spans_, left to right, and Find turns spans and gaps into
 * rectangles through Add, which joins matching ones across bands. Both column_ and spans_ are
 * scratch space refilled for each band.
 */
#include "OpaqueRegion.h"

#include <algorithm>

namespace tw {

void OpaqueRegion::Clear() {
    opaque_.clear();
    rest_.clear();
}

void OpaqueRegion::Find(const std::vector<unsigned char>& rgba, glm::ivec2 size) {
    Clear();
    for (int y0 = 0; y0 < size.y; y0 += kBand) {
        const int y1 = std::min(size.y, y0 + kBand);
        OpaqueSpans(rgba, size, y0, y1);
        int x = 0;
        for (const Span& span : spans_) {
            if (span.from > x) Add(rest_, {x, span.from}, y0, y1);
            Add(opaque_, span, y0, y1);
            x = span.to;
        }
        if (x < size.x) Add(rest_, {x, size.x}, y0, y1);
    }
}

// Runs of columns opaque in every row of the band, long enough to count.
void OpaqueRegion::OpaqueSpans(const std::vector<unsigned char>& rgba, glm::ivec2 size, int y0,
                               int y1) {
    column_.assign(static_cast<std::size_t>(size.x), 1);
    for (int y = y0; y < y1; ++y) {
        const unsigned char* row = rgba.data() + static_cast<std::size_t>(y) * size.x * 4;
        for (int x = 0; x < size.x; ++x) column_[x] &= row[x * 4 + 3] == 255 ? 1 : 0;
    }
    spans_.clear();
    for (int x = 0; x < size.x;) {
        if (column_[x] == 0) {
            ++x;
            continue;
        }
        int to = x;
        while (to < size.x && column_[to] != 0) ++to;
        // A shorter run is left out of spans_, so Find covers it as part of the gap around it.
        if (to - x >= kShortestRun) spans_.push_back({x, to});
        x = to;
    }
}

// A rectangle that ends where the band starts, over the same columns, grows.
void OpaqueRegion::Add(std::vector<PixelRect>& rects, const Span& span, int y0, int y1) {
    for (PixelRect& r : rects) {
        // This relies on bands arriving in rising order: columns 0 to 100 in rows 0 to 16, met
        // again in rows 16 to 32, become one rectangle 32 rows high.
        if (r.max.y == y0 && r.min.x == span.from && r.max.x == span.to) {
            r.max.y = y1;
            return;
        }
    }
    rects.push_back({glm::ivec2(span.from, y0), glm::ivec2(span.to, y1)});
}

}  // namespace tw
