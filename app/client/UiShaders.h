#pragma once
// GLSL of the interface's drawing (UiDrawDataRenderer). A vertex's place in
// the frame's draw data becomes its depth, later nearer, so opaque shapes can
// be drawn first and hide what they cover from the blended ones.

namespace tw::shaders {

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec4 uToClip;      // xy scale, zw offset: display points to clip space
uniform float uDepthStep;  // 2 / (vertices + 1)
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    float depth = 1.0 - float(gl_VertexID + 1) * uDepthStep;
    gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, depth, 1.0);
}
)";

// Plain colour: what most of the interface's pixels are, and on software GL
// a texture read costs more than the rest of such a pixel.
inline constexpr const char* kUiSolidFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

inline constexpr const char* kUiTexturedFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() { fragColour = vColour * texture(uTexture, vUv); }
)";

}  // namespace tw::shaders
