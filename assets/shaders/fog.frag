#include "depth.glsl"

const float kHalfHiddenAt = 5.0;  // metres

in vec2 vUv;
uniform sampler2D uClouds;
uniform vec4 uColor;
uniform float uTime;
uniform float uHeading;  // in turns; the clouds stay put while the camera turns
out vec4 oColor;

void main() {
    vec2 at = vec2(vUv.x * 0.75 + uHeading * 3.0, vUv.y * 0.6);
    float cloud = texture(uClouds, at + uTime * vec2(0.021, -0.006)).r +
                  texture(uClouds, at + uTime * vec2(-0.013, -0.017)).g;
    float thickness = 1.0 - 0.85 * exp2(-metresAt(vUv) / kHalfHiddenAt);
    oColor = vec4(uColor.rgb * (0.45 + 0.55 * cloud), uColor.a * min(thickness * (0.3 + 0.8 * cloud), 1.0));
}
