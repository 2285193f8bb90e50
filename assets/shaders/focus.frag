// Lays the softened picture over what lies well behind the middle of the view.
#include "depth.glsl"

const vec2 kFocusRange = vec2(5.0, 10.0);  // metres; a wall at arm's length must not blur the room

in vec2 vUv;
uniform sampler2D uSoft;
uniform float uLeast;
out vec4 oColor;

void main() {
    float focus = clamp(metresAt(vec2(0.5)), kFocusRange.x, kFocusRange.y);
    float softness = smoothstep(focus * 1.1, focus * 2.4, metresAt(vUv));
    oColor = vec4(texture(uSoft, vUv).rgb, max(softness, uLeast));
}
