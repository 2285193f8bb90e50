// See UiVertex in src/engine/ui/DrawList.h.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRimColor;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec3 aShading;

uniform mat4 uToClip;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vRimColor;
flat out vec4 vOutlineColor;
flat out vec4 vShape;
flat out vec3 vGradient;  // from uv to the way from its start to its rim: a scale in x and y, then an offset
flat out vec2 vShadow;    // 1 / its reach, opacity

void main() {
    vUv = aUv;
    vColor = aColor;
    vRimColor = aRimColor;
    vOutlineColor = aOutlineColor;
    vShape = aShape;
    // A radial gradient ends at the point of the edge that is farthest out: the middle of a corner's arc.
    vec2 halfSize = max(aShape.xy, 1e-6);
    float farthest = length(1.0 - (1.0 - sqrt(0.5)) * aShape.z / halfSize);
    vGradient = vec3(1.0 / (halfSize * farthest), aShading.x) / max(1.0 - aShading.x, 0.001);
    vShadow = vec2(1.0 / max(aShading.y, 1e-6), aShading.z);
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
}
