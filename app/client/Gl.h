#pragma once
// The OpenGL of the target: 3.3 core through epoxy on the desktop, OpenGL ES 3.0
// (WebGL 2) in the browser. Shaders are written in GLSL 3.30; GlslForTarget
// gives them the browser's version line and precisions.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace tw {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es";
#else
inline constexpr const char* kGlslVersion = "#version 330 core";
#endif

// `source` with its "#version 330 core" line made the target's.
std::string GlslForTarget(const std::string& source);
// What draws: the driver's renderer string (in a browser, the one the browser
// hides behind its own name when it tells it).
std::string GlRendererName();

}  // namespace tw
