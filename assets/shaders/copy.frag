in vec2 vUv;
uniform sampler2D uSource;
out vec4 oColor;

void main() {
    oColor = texture(uSource, vUv);
}
