// Stretches one corner of a texture over the viewport.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uUsed;  // the corner's size, then the middle of its last texel
out vec4 oColor;

void main() {
    oColor = texture(uSource, min(vUv * uUsed.xy, uUsed.zw));
}
