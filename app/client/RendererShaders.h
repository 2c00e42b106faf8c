#pragma once
// GLSL of the scene renderer. Faces are flat (each corner carries its face's
// normal), so lighting is worked out per corner and the pixels only add the
// sun's shadow: on software GL the pixel work is what costs.

namespace tw::shaders {

// What every instanced vertex shader reads: the corner and its instance.
inline constexpr const char* kInstanceInputs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
)";

inline constexpr const char* kInstancedVertex = R"(
layout(location = 5) in vec4 aTint;
layout(location = 6) in vec4 aColour;
layout(location = 7) in float aPaint;
layout(location = 8) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vAmbient;      // light that shadows do not take away
out vec3 vSun;          // light that they do
out vec4 vLight;        // position in the sun's depth map
out float vFacing;
out float vAlpha;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vLight = uLightViewProjection * world;
    vec4 colour = (aPaint > 0.5 && aTint.w > 0.0) ? vec4(aTint.rgb, aColour.w) : aColour;
    // Light is added in linear colour; squaring is gamma 2, close to sRGB and
    // far cheaper than pow on software GL.
    vec3 albedo = colour.rgb * colour.rgb;
    vAlpha = min(colour.a, 1.0);
    if (colour.a > 1.5) {
        vAmbient = albedo;
        vSun = vec3(0.0);
        vFacing = 0.0;
        return;
    }
    vec3 n = normalize(mat3(model) * aNormal);
    vFacing = dot(n, uSunDirection);
    // Sides darken towards the floor: cheap contact occlusion.
    float occlusion = mix(mix(0.62, 1.0, smoothstep(0.0, 0.9, world.y)), 1.0, max(n.y, 0.0));
    vAmbient = albedo * mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) * occlusion;
    vSun = albedo * uSunColour * max(vFacing, 0.0);
}
)";

// Preceded by the version line and, for the shadowed profile,
// "#define SHADOW_TAPS 1" or 4. Each profile gets its own program: software
// GL runs a branch's both sides on a uniform too, so unused shadow code costs.
inline constexpr const char* kLitFragment = R"(
in vec3 vAmbient;
in vec3 vSun;
in vec4 vLight;
in float vFacing;
in float vAlpha;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec2 uViewport;
out vec4 fragColour;

#ifdef SHADOW_TAPS
float SunVisibility() {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float bias = 0.0006 + 0.0012 * (1.0 - clamp(vFacing, 0.0, 1.0));
#if SHADOW_TAPS == 1
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
    // Four filtered taps on a rotated grid: soft edges at a third of a 3 x 3's cost.
    vec2 t = uShadowTexel;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-0.5, -1.5) * t, p.z - bias))
              + texture(uShadowMap, vec3(p.xy + vec2(1.5, -0.5) * t, p.z - bias))
              + texture(uShadowMap, vec3(p.xy + vec2(0.5, 1.5) * t, p.z - bias))
              + texture(uShadowMap, vec3(p.xy + vec2(-1.5, 0.5) * t, p.z - bias));
    return lit * 0.25;
#endif
}
#endif

void main() {
#ifdef SHADOW_TAPS
    float sun = vFacing > 0.0 ? SunVisibility() : 1.0;
#else
    float sun = 1.0;
#endif
    vec2 d = gl_FragCoord.xy / uViewport - 0.5;
    vec3 colour = (vAmbient + vSun * sun) * (1.0 - 0.3 * dot(d, d));
    fragColour = vec4(sqrt(colour), vAlpha);
}
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Software GL shades vertices on one thread and fragments on all: the shadow
// pass keeps its vertex work to the one product it needs.
inline constexpr const char* kDepthVertex = R"(
uniform mat4 uViewProjection;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// One triangle over the whole window, uv 0..1 across it; on the far plane, so
// the sky drawn after the scene shows only where nothing stands.
inline constexpr const char* kWindowVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColour;
void main() {
    vec3 colour = mix(uBottom, uTop, smoothstep(0.0, 1.0, vUv.y));
    vec2 d = vUv - 0.5;
    fragColour = vec4(colour * (1.0 - 0.3 * dot(d, d)), 1.0);
}
)";

// The scene drawn below the window's size, stretched over it (bilinear).
inline constexpr const char* kPresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColour;
void main() {
    fragColour = texture(uScene, vUv);
}
)";

}  // namespace tw::shaders
