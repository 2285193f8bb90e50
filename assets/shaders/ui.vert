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
flat out vec3 vShading;

void main() {
    vUv = aUv;
    vColor = aColor;
    vRimColor = aRimColor;
    vOutlineColor = aOutlineColor;
    vShape = aShape;
    vShading = aShading;
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
}
