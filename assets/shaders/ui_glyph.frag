in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 fragment;

void main() {
    // Blending in display colours thins light text on a dark ground; this gives the weight back.
    float coverage = texture(uTexture, vUv).r;
    fragment = vColor * (coverage * (1.3 - 0.3 * coverage));
}
