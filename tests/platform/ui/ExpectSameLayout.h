#pragma once
#include <gtest/gtest.h>

#include "platform/ui/UiNode.h"

namespace tw {

// Two nodes laid out alike, bit for bit.
inline void ExpectSameLayout(const UiNode& a, const UiNode& b) {
    EXPECT_EQ(a.worldPivot, b.worldPivot);
    EXPECT_EQ(a.worldScale, b.worldScale);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.canvasBox, b.canvasBox);
    EXPECT_EQ(a.screenBox, b.screenBox);
    EXPECT_EQ(a.clip, b.clip);
    EXPECT_EQ(a.childClip, b.childClip);
}

}  // namespace tw
