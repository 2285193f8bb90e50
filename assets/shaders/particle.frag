#include "depth.glsl"

in vec3 vUvAndMetres;
flat in vec2 vSprite;
flat in vec4 vColor;
uniform sampler2DArray uShapes;
uniform float uShrink;  // pixels of the depth buffer to one of this picture
out vec4 oColor;

void main() {
    float gap = metresOf(texelFetch(uDepth, ivec2(gl_FragCoord.xy * uShrink), 0).r) - vUvAndMetres.z;
    oColor = vColor * (texture(uShapes, vec3(vUvAndMetres.xy, vSprite.x)).r * clamp(gap * vSprite.y, 0.0, 1.0));
}
