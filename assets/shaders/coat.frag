// One premultiplied colour over a mesh, and light along its silhouette.
#include "facing.glsl"

in vec3 vOffset;
uniform vec4 uColor;
uniform vec3 uRim;
out vec4 oColor;

void main() {
    oColor = uColor + vec4(uRim * (0.1 + grazing(faceNormal(vOffset), -normalize(vOffset))), 0.0);
}
