/*
 * Turns one shared mesh into a shape of any size and lights it. The vertex shader hands on a world
 * position, a normal and a place in the shadow map, where the fragment shader averages four
 * lookups; a point beside the map counts as lit. Input locations must follow the order of the
 * renderer's attribute tables. With DISSOLVE, noise below a rising threshold is discarded: at
 * dissolved 0.5 the threshold is 0.45, and noise from there to 0.55 is drawn as embers. The result
 * leaves multiplied by its alpha, so blending must expect that.
 */
#pragma once

#include <string_view>

/// The shaders of the shapes. `SHADOW` or `DISSOLVE` is defined for that pass.
namespace host {

// A vertex stands at its core, scaled by the size left inside the rounding, and is pushed out
// along its normal: for a half size of 2 and a rounding of 0.5, a core and normal of 1 give 1.5 +
// 0.5 = 2. Width then runs from 1 at the bottom to taper at the top, and facing.y tilts the normal
// to suit that slant. The floor of 1e-5 keeps the divisions by halfSize finite for a flat shape.
// The matrix is stored by rows, hence vector times matrix, and the cross products carry normals
// through uneven scaling without an inverse.
inline constexpr std::string_view kShapeVertexShader = R"glsl(
layout(location = 0) in vec3 core;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 stretch;
layout(location = 3) in vec3 flatness;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 halfSizeAndRounding;
layout(location = 8) in vec4 color;
layout(location = 9) in float taper;
layout(location = 10) in vec3 glowGlossDissolved;

uniform mat4 worldToClip;

#ifndef SHADOW
uniform mat4 worldToSunClip;
uniform float shadowLift;

centroid out vec3 worldPosition;
centroid out vec3 worldNormal;
out vec3 shadowPosition;
centroid out vec3 flatnessByAxis;
flat out vec4 paint;
flat out float glow;
flat out float gloss;
flat out float dissolved;
#endif

void main() {
    vec3 halfSize = max(halfSizeAndRounding.xyz, 1e-5);
    vec3 rounding = min(vec3(halfSizeAndRounding.w), halfSize);
    vec3 upright = core * (halfSize - rounding) + normal * rounding;
    float widening = (taper - 1.0) / (2.0 * halfSize.y);
    float width = 1.0 + widening * (upright.y + halfSize.y);
    vec3 local = upright * vec3(width, 1.0, width);

#ifdef SHADOW
    // The shadow of a dissolving shape shrinks away.
    local *= 1.0 - glowGlossDissolved.z * glowGlossDissolved.z;
    gl_Position = worldToClip * vec4(vec4(local, 1.0) * rows, 1.0);
#else
    vec3 stretched = normal / halfSize;
    vec2 level = stretched.xz * (length(normal.xz) / max(length(stretched.xz), 1e-6));
    vec3 facing = mix(mix(normal, vec3(level.x, normal.y, level.y), stretch.x), stretched, stretch.y);
    facing.y = facing.y * width - widening * dot(upright.xz, facing.xz);
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;

    worldPosition = vec4(local, 1.0) * rows;
    worldNormal = normalize(facing * mat3(cross(y, z), cross(z, x), cross(x, y)));
    shadowPosition = (worldToSunClip * vec4(worldPosition + worldNormal * shadowLift, 1.0)).xyz * 0.5 + 0.5;
    flatnessByAxis = flatness;
    paint = color;
    glow = glowGlossDissolved.x;
    gloss = glowGlossDissolved.y;
    dissolved = glowGlossDissolved.z;
    gl_Position = worldToClip * vec4(worldPosition, 1.0);
#endif
}
)glsl";

// The shadow map has only a depth attachment, and depth is written without the shader's help, so
// there is nothing to compute. It takes no inputs, which suits the vertex shader's SHADOW form,
// where none of the lighting outputs are declared. Nothing is discarded here either: a dissolving
// shape keeps a whole shadow that the vertex shader shrinks about the shape's centre, to 0.75 of
// its size at dissolved 0.5 and to nothing at 1.
inline constexpr std::string_view kDepthOnlyFragmentShader = "void main() {}";

/// Lights colours as a screen shows them, which keeps them bright and their shadows saturated.
inline constexpr std::string_view kShapeFragmentShader = R"glsl(
centroid in vec3 worldPosition;
centroid in vec3 worldNormal;
in vec3 shadowPosition;
centroid in vec3 flatnessByAxis;
flat in vec4 paint;
flat in float glow;
flat in float gloss;
flat in float dissolved;

uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform vec3 eye;
uniform vec3 towardSun;
uniform vec3 sunColor;
uniform vec3 shadeColor;

out vec4 result;

const vec3 kSkyLight = vec3(0.10, 0.09, 0.05);  // Keeps the sun's warmth from dulling blues.
const vec3 kSkyShade = vec3(0.90);
const vec3 kGroundBounce = vec3(0.90, 0.78, 0.68);
const vec3 kFill = vec3(0.27, 0.25, 0.17);
const float kContactHeight = 0.7;
const float kContactShade = 0.16;
const float kGloss = 0.26;
const float kHighlightFade = 0.2;  // The loss of flatness over which a highlight comes in.
const float kRim = 0.20;

float Sunshine() {
    vec2 a = vec2(1.05, 0.4) * shadowTexel;
    vec2 b = vec2(-a.y, a.x);
    float lit = texture(shadowMap, shadowPosition + vec3(a, 0.0)) + texture(shadowMap, shadowPosition - vec3(a, 0.0)) +
                texture(shadowMap, shadowPosition + vec3(b, 0.0)) + texture(shadowMap, shadowPosition - vec3(b, 0.0));
    vec2 fromMiddle = abs(shadowPosition.xy - 0.5);
    return max(fromMiddle.x, fromMiddle.y) > 0.5 ? 1.0 : lit / 4.0;
}

#ifdef DISSOLVE
const vec3 kEmber = vec3(1.0, 0.55, 0.15);
const vec3 kWhiteHeat = vec3(1.0, 0.97, 0.7);
const float kEmberWidth = 0.1;

// Blotches about half a unit across, from 0 to 1.
float Noise(vec3 point) {
    vec3 waves = sin(point * 7.0 + 2.0 * sin(point.yzx * 4.3 + point.zxy * 3.1));
    return 0.5 + (waves.x + waves.y + waves.z) / 6.0;
}
#endif

void main() {
    vec3 normal = normalize(worldNormal);
    vec3 towardEye = normalize(eye - worldPosition);

    float facing = dot(normal, towardSun);
    float sun = Sunshine() * smoothstep(0.0, 0.2, facing) * (0.32 + 0.82 * facing);
    vec3 shade = shadeColor * mix(kGroundBounce, kSkyShade, normal.y * 0.5 + 0.5);
    // A fill light from the viewer keeps faces and fronts bright, and leaves the shadows on the ground alone.
    float toward = max(dot(normal, towardEye), 0.0);
    float upright = 1.0 - normal.y * normal.y;
    shade += kFill * toward * upright;
    vec3 light = mix(shade, sunColor, sun) + kSkyLight * (0.6 + 0.3 * normal.y);
    float nearGround = 1.0 - min(abs(worldPosition.y) / kContactHeight, 1.0);
    light *= 1.0 - kContactShade * nearGround * nearGround * (1.0 - max(normal.y, 0.0));

    // Level ground has no rim, or it would pale toward the horizon.
    float grazing = 1.0 - toward;
    float rim = kRim * grazing * grazing * grazing * upright;
    // Only what is curved has a highlight: on a flat face it would bleach the whole face.
    float flatness = max(flatnessByAxis.x, max(flatnessByAxis.y, flatnessByAxis.z));
    float curved = smoothstep(0.0, kHighlightFade, 1.0 - flatness);
    float mirrored = smoothstep(0.945, 0.995, dot(normal, normalize(towardSun + towardEye)));
    float highlight = kGloss * gloss * curved * sun * mirrored;
    vec3 color = mix(paint.rgb * light + rim * shadeColor + highlight * sunColor, paint.rgb, glow);

#ifdef DISSOLVE
    float left = Noise(worldPosition) - mix(-kEmberWidth, 1.0, dissolved);
    if (left < 0.0) discard;
    if (left < kEmberWidth) color = mix(kWhiteHeat, kEmber, left / kEmberWidth);
#endif
    result = vec4(min(color, 1.0) * paint.a, paint.a);
}
)glsl";

}  // namespace host
