// Lays the softened picture over what lies well behind the middle of the view.
#include "depth.glsl"

const float kNearestFocus = 6.0;  // metres; a wall at arm's length must not blur the room

in vec2 vUv;
uniform sampler2D uSoft;
uniform float uLeast;
out vec4 oColor;

void main() {
    float focus = max(metresAt(vec2(0.5)), kNearestFocus);
    float softness = smoothstep(focus * 1.2, focus * 2.6, metresAt(vUv));
    oColor = vec4(texture(uSoft, vUv).rgb, max(softness, uLeast));
}
