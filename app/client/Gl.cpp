#include "Gl.h"

namespace tw {

std::string GlslForTarget(const std::string& source) {
#ifdef __EMSCRIPTEN__
    constexpr std::string_view kDesktop = "#version 330 core\n";
    if (source.starts_with(kDesktop)) {
        return std::string(kGlslVersion) +
               "\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n" +
               source.substr(kDesktop.size());
    }
#endif
    return source;
}

}  // namespace tw
