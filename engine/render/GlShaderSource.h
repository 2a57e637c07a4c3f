/*
 * Supplies the GLSL text from which a program's two stages are put together, with defines choosing
 * what each one computes. The preamble goes first in both stages: VERTEX turns the same
 * declarations into outputs or inputs, so the two sides agree as long as both get the same
 * defines. The vertex stage then places an instance and fills those values, and the fragment stage
 * turns them into a colour. None of the strings has a #version line, so one must precede them
 * together with the defines, which the preamble already tests.
 */
#pragma once

// GLSL of the backend's programs: one source, specialised by defines
// (UNLIT, LIT, HEAT, TEXT, UI, SPLAT, SURFACE and TEXTURED).
namespace GlShaderSource {

// What each program passes from its vertices to its fragments: both stages start with it, the
// vertex stage with VERTEX defined.
inline constexpr const char* kPreamble = R"(
#if defined(TEXTURED) || defined(TEXT) || defined(UI) || defined(SPLAT) || defined(SURFACE)
#define NEEDS_UV
#endif
#if defined(HEAT) || defined(TEXT) || defined(UI)
#define NEEDS_EXTRA
#endif
#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif
// Each program passes on only what its fragments read: a software rasteriser pays for every
// interpolated value of every one of tens of thousands of small triangles.
VARYING vec4 v_color;
#ifdef NEEDS_UV
VARYING vec2 v_uv;
#endif
#ifdef NEEDS_EXTRA
VARYING vec4 v_color2;
VARYING vec4 v_params;
#endif
#ifdef UI
VARYING vec2 v_local;
VARYING vec2 v_size;
#endif
)";

inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_row0;
layout(location = 4) in vec4 i_row1;
layout(location = 5) in vec4 i_row2;
layout(location = 6) in vec4 i_color;
layout(location = 7) in vec4 i_color2;
layout(location = 8) in vec4 i_uv;
layout(location = 9) in vec4 i_params;

uniform mat4 u_viewProjection;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;

void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 world = vec3(dot(i_row0, p), dot(i_row1, p), dot(i_row2, p));
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_color = i_color;
#if defined(SPLAT)
    v_uv = a_uv;  // the bump's own coordinates, wherever an atlas put the texture
#elif defined(NEEDS_UV)
    v_uv = mix(i_uv.xy, i_uv.zw, a_uv);
#endif
#ifdef NEEDS_EXTRA
    v_color2 = i_color2;
    v_params = i_params;
#endif
#ifdef UI
    v_local = a_uv;
    v_size = vec2(length(vec3(i_row0.x, i_row1.x, i_row2.x)), length(vec3(i_row0.y, i_row1.y, i_row2.y)));
#endif
#ifdef LIT
    // Normals by the cofactor matrix: right under non-uniform scale, no inverse needed.
    vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
    vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
    vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
    vec3 n = cross(c1, c2) * a_normal.x + cross(c2, c0) * a_normal.y + cross(c0, c1) * a_normal.z;
    n = normalize(n) * sign(dot(c0, cross(c1, c2)));
    float lambert = max(dot(n, -normalize(u_lightDirection)), 0.0);
    float sky = 0.5 + 0.5 * n.y;  // a little more light from above than below
    v_color.rgb *= u_ambient * (0.75 + 0.25 * sky) + u_lightColor * lambert;
#endif
}
)";

// UI packs its mode in v_params.y: 4 is added to skip the texture, and the rest picks rounded box
// (0), glyph (1) or radial fill (2 and up). So 6 is an untextured radial fill. The meaning of
// v_params.z follows the mode: radius, outline width or starting side. Sdf puts the glyph's edge
// at 0.5, so an outline of 0.1 reaches out to 0.4; the floor on w keeps smoothstep's edges apart.
// SPLAT writes colour already multiplied by weight, so SURFACE recovers the average by dividing by
// density, never near zero because thin pixels are discarded first.
inline constexpr const char* kFragment = R"(
uniform sampler2D u_texture;
uniform sampler2D u_glyphs;

out vec4 o_color;

vec4 Sdf(sampler2D atlas, vec2 uv, vec4 fill, vec4 outline, float outlineWidth) {
    float d = texture(atlas, uv).a;
    float w = max(fwidth(d) * 0.75, 1e-4);
    float inside = smoothstep(0.5 - w, 0.5 + w, d);
    if (outlineWidth <= 0.0 || outline.a <= 0.0) return vec4(fill.rgb, fill.a * inside);
    float edge = 0.5 - outlineWidth;
    float covered = smoothstep(edge - w, edge + w, d);
    vec4 c = mix(outline, fill, inside);
    return vec4(c.rgb, c.a * covered);
}

#ifdef UI
float RoundedMask(float radius) {
    if (radius <= 0.0) return 1.0;
    vec2 p = (v_local - 0.5) * v_size;
    vec2 q = abs(p) - (v_size * 0.5 - vec2(radius));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    return clamp(0.5 - dist, 0.0, 1.0);
}

float RadialMask(float amount, float origin, float clockwise) {
    vec2 p = v_local - 0.5;
    vec2 o = origin < 0.5 ? vec2(0, -1) : origin < 1.5 ? vec2(1, 0) : origin < 2.5 ? vec2(0, 1) : vec2(-1, 0);
    float a = atan(o.x * p.y - o.y * p.x, dot(o, p));  // counter-clockwise from the origin
    if (clockwise > 0.5) a = -a;
    float turn = mod(a, 6.2831853) / 6.2831853;
    return turn <= amount ? 1.0 : 0.0;
}
#endif

void main() {
#if defined(UI)
    float kind = v_params.y;
    bool plain = kind > 3.5;
    if (plain) kind -= 4.0;
    if (kind > 0.5 && kind < 1.5) {
        o_color = Sdf(u_glyphs, v_uv, v_color, v_color2, v_params.z);
    } else {
        vec4 c = plain ? v_color : v_color * texture(u_texture, v_uv);
        if (kind > 1.5) c.a *= RadialMask(v_params.x, v_params.z, v_params.w);
        else c.a *= RoundedMask(v_params.z);
        o_color = c;
    }
#elif defined(TEXT)
    o_color = Sdf(u_texture, v_uv, v_color, v_color2, v_params.z);
#elif defined(SPLAT)
    vec2 p = v_uv * 2.0 - 1.0;
    float q = 1.0 - dot(p, p);
    if (q <= 0.0) discard;
    float w = q * q * q * v_color.a;
    o_color = vec4(v_color.rgb * w, w);
#elif defined(SURFACE)
    // The field holds colour × weight and the weight; a lone splat peaks at 1.
    const float low = 0.30, high = 0.55;
    vec4 field = texture(u_texture, v_uv);
    float density = field.a;
    if (density < low) discard;
    // Light catches the liquid's top: a rim where the field two texels up is thin.
    float above = texture(u_texture, v_uv + vec2(0.0, 2.0 / float(textureSize(u_texture, 0).y))).a;
    float rim = 0.4 * (1.0 - smoothstep(low, high, above));
    float deep = 0.82 + 0.18 * (1.0 - smoothstep(high, 3.0, density));
    vec3 base = clamp(field.rgb / density * deep, 0.0, 1.0);
    o_color = vec4(base + (1.0 - base) * rim, smoothstep(low, high, density)) * v_color;
#else
    vec4 c = v_color;
#ifdef HEAT
    float f = v_params.x;
    c = mix(v_color, v_color2, clamp(f, 0.0, 1.0));
    c.rgb += vec3(1.0, 0.85, 0.55) * clamp(f - 1.0, 0.0, 1.0) * 0.4;  // overkill glows
#endif
#ifdef TEXTURED
    c *= texture(u_texture, v_uv);
#endif
    o_color = c;
#endif
}
)";

}  // namespace GlShaderSource
