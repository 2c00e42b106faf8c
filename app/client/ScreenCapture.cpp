/*
 * Reads the window's back buffer into memory, turns it upright and writes it as an opaque PNG.
 */
#include "ScreenCapture.h"

#include "Gl.h"
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tw {

std::string WriteScreenshot(const std::string& path, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return "nothing drawn to capture";
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Names the window's own back buffer, so framebuffer 0 must be bound for reading and the frame
    // not yet swapped.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom-up, PNG's top-down.
    std::vector<std::uint8_t> flipped(pixels.size());
    // With a height of 3, row 0 comes from row 2 and row 2 from row 0.
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(&flipped[static_cast<std::size_t>(y) * rowBytes],
                    &pixels[static_cast<std::size_t>(size.y - 1 - y) * rowBytes], rowBytes);
    }
    // Blending can leave alpha below 255, which image viewers would show as see-through.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (stbi_write_png(path.c_str(), size.x, size.y, 4, flipped.data(), static_cast<int>(rowBytes)) == 0) {
        return "cannot write the screenshot to '" + path + "'";
    }
    return {};
}

}  // namespace tw
