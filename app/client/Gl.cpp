/*
 * Adapts desktop shaders to the browser's GLSL and reads the renderer's name; on the desktop the
 * shader source passes through unchanged.
 */
#include "Gl.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The caller frees the text.
EM_JS(char*, tw_unmasked_renderer, (), {
    var info = GLctx.getExtension("WEBGL_debug_renderer_info");
    return allocateUTF8(GLctx.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : GLctx.RENDERER) ||
                        "");
});
#endif

namespace tw {

std::string GlslForTarget(const std::string& source) {
#ifdef __EMSCRIPTEN__
    constexpr std::string_view kDesktop = "#version 330 core\n";
    // The line must match exactly and come first; otherwise the source is returned as it is.
    if (source.starts_with(kDesktop)) {
        // GLSL ES gives fragment shaders no default precision for float or sampler2DShadow, so
        // they would not compile without these lines.
        return std::string(kGlslVersion) +
               "\nprecision highp float;\nprecision highp int;\nprecision highp "
               "sampler2DShadow;\n" +
               source.substr(kDesktop.size());
    }
#endif
    return source;
}

std::string GlRendererName() {
#ifdef __EMSCRIPTEN__
    char* name = tw_unmasked_renderer();
    std::string result = name;
    std::free(name);
    return result;
#else
    // glGetString returns null on error, which becomes an empty name.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "";
#endif
}

}  // namespace tw
