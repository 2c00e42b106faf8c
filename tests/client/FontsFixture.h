#pragma once
// An ImGui context of the test's own and the interface's fonts, not yet built:
// the atlas is baked on the CPU, so no window or GL is needed.
#include <gtest/gtest.h>

#include "Fonts.h"

namespace tw {

class FontsFixture : public ::testing::Test {
protected:
    void SetUp() override { ImGui::CreateContext(); }
    void TearDown() override { ImGui::DestroyContext(); }
    Fonts fonts;
};

}  // namespace tw
