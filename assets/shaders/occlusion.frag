// Darkens a point by how far its neighbours rise above its own plane.
#include "depth.glsl"
#include "facing.glsl"

const int kSamples = 8;
const float kGoldenAngle = 2.39996;

in vec2 vUv;
uniform float uRadius;
uniform float uStrength;
out vec4 oColor;

vec3 positionAt(vec2 uv) {
    vec2 size = vec2(textureSize(uDepth, 0));
    uv = (floor(uv * size - 0.25) + 0.5) / size;
    return vec3((uv * 2.0 - 1.0) / uLens.xy, 1.0) * metresAt(uv);
}

void main() {
    vec3 centre = positionAt(vUv);
    vec3 normal = faceNormal(centre);
    vec2 reach = uLens.xy * min(0.5 * uRadius / centre.z, 0.06);
    // Each pixel of a 2 by 2 block turns the spiral its own way; the blur that follows averages them.
    float start = dot(mod(floor(gl_FragCoord.xy), 2.0), vec2(1.571, 3.142));
    vec2 spoke = vec2(cos(start), sin(start));
    float hidden = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        spoke = mat2(cos(kGoldenAngle), sin(kGoldenAngle), -sin(kGoldenAngle), cos(kGoldenAngle)) * spoke;
        vec3 offset = positionAt(vUv + spoke * reach * ((float(i) + 1.0) / float(kSamples))) - centre;
        float metres = length(offset) + 0.01;
        hidden += max(dot(normal, offset) / metres - 0.15, 0.0) * clamp(2.0 - metres / uRadius, 0.0, 1.0);
    }
    oColor = vec4(vec3(1.0 - uStrength * min(2.0 * hidden / float(kSamples), 0.8)), 1.0);
}
