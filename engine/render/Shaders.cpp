/*
 * GLSL 3.30 sources, kept as plain strings, for lit instanced meshes, the shadow pass, the sky and
 * billboards. The outputs of each vertex stage must match the inputs of its fragment stage in name
 * and type, and the attribute locations must match the vertex layouts set up by the caller. The
 * lit and billboard fragments repeat the same fog formula; change both together, or particles and
 * meshes at one distance will fade differently.
 */
#include "engine/render/Shaders.h"

namespace engine::render::shaders {

// A mat4 attribute fills four locations, so iModel takes 4 to 7 and iColor starts at 8. Sway grows
// with mesh-space height and is zero at or below y = 0, which keeps the foot planted: at height 2
// with iWave.z 0.1 a vertex moves up to 0.2 in x and 0.12 in z. It is applied before vLightPos, so
// the shadow lookup follows the bent shape, while the normal ignores it. Dividing the normal by
// squared scale leaves the inverse scale after the matrix: for scale 2, 2 / 4 = 1/2. The 1e-8
// floor avoids dividing by zero on a flattened axis.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iParams;  // texture scale xy, emission, unlit
layout(location = 10) in vec4 iWave;   // wind phase xz, sway per metre of height, wind strength
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uTime;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec4 vLightPos;
void main() {
  vec4 w = iModel * vec4(aPos, 1.0);
  // Wind: the higher a vertex stands above the mesh's foot, the further it
  // swings; neighbouring tufts swing a little out of step.
  if (iWave.z > 0.0) {
    float h = max(aPos.y, 0.0);
    float phase = uTime * (1.5 + iWave.w) + dot(w.xz, vec2(0.37, 0.23));
    w.x += sin(phase + iWave.x * 6.2831853) * iWave.z * h;
    w.z += sin(phase * 0.83 + iWave.y * 6.2831853) * iWave.z * h * 0.6;
  }
  vWorld = w.xyz;
  // Exact for translate-rotate-scale without shear, and cheaper than an
  // inverse per vertex: divide by each axis' squared scale.
  vec3 s2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz), dot(iModel[2].xyz, iModel[2].xyz));
  vNormal = mat3(iModel) * (aNormal / max(s2, vec3(1e-8)));
  vUv = aUv * iParams.xy;
  vColor = aColor * iColor;
  vParams = iParams;
  vLightPos = uLightViewProj * w;
  gl_Position = uViewProj * w;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in vec4 vLightPos;
uniform vec3 uSunDir;      // the direction the light travels
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, end, density
uniform sampler2D uTex;
uniform int uHasTex;
uniform sampler2DShadow uShadow;
uniform int uShadows;
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;

float ShadowFactor(vec3 n) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = max(0.0025 * (1.0 - dot(n, -uSunDir)), 0.0008);
  float lit = 0.0;
  for (int x = -1; x <= 1; x += 2)
    for (int y = -1; y <= 1; y += 2)
      lit += texture(uShadow, vec3(p.xy + vec2(x, y) * 0.75 * uShadowTexel, p.z - bias));
  return mix(1.0 - uShadowStrength, 1.0, lit * 0.25);
}

void main() {
  vec4 albedo = vColor;
  if (uHasTex != 0) albedo *= texture(uTex, vUv);
  vec3 color;
  if (vParams.w > 0.5) {
    color = albedo.rgb;
  } else {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uSunDir), 0.0);
    float hemi = n.y * 0.5 + 0.5;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, hemi);
    vec3 lightCol = ambient + uSunColor * diffuse * ShadowFactor(n);
    color = mix(albedo.rgb * lightCol, albedo.rgb, vParams.z);
  }
  if (uFogMode != 0) {
    float d = length(vWorld - uCameraPos);
    float f = uFogMode == 1 ? clamp((d - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0)
                            : 1.0 - exp(-uFogParams.z * d);
    color = mix(color, uFogColor, f);
  }
  fragColor = vec4(color, albedo.a);
}
)";

// Empty because the shadow pass needs only depth, which the pipeline writes without any colour
// output.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// Unprojects the pixel onto the near and far planes; the difference is the view ray, whatever the
// camera's position. Looking up, the 0.6 power brings the zenith colour in early: at up = 0.5 it
// already has about 66 percent. Looking down, the ground colour is complete at up = -0.25.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float up = dir.y;
  vec3 c = up >= 0.0 ? mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.6))
                     : mix(uHorizon, uGround, clamp(-up * 4.0, 0.0, 1.0));
  fragColor = vec4(c, 1.0);
}
)";

// Positions arrive in world space with no model matrix, so the corners must already be placed and
// turned when they are uploaded.
const char* const kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPos;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Nearly transparent pixels are discarded, so they touch neither colour nor depth. Fog changes
// only the colour and leaves alpha alone, so a distant particle takes on the fog's tint but keeps
// its opacity.
const char* const kBillboardFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform int uRound;
uniform int uHasTex;
uniform sampler2D uTex;
uniform vec3 uCameraPos;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uHasTex != 0) c *= texture(uTex, vUv);
  if (uRound != 0) c.a *= smoothstep(1.0, 0.55, length(vUv * 2.0 - 1.0));
  if (c.a < 0.003) discard;
  if (uFogMode != 0) {
    float d = length(vWorld - uCameraPos);
    float f = uFogMode == 1 ? clamp((d - uFogParams.x) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0)
                            : 1.0 - exp(-uFogParams.z * d);
    c.rgb = mix(c.rgb, uFogColor, f);
  }
  fragColor = c;
}
)";

}  // namespace engine::render::shaders
