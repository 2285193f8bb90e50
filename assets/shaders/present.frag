// Smooths stepped edges by blending along them, and darkens the corners a little.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 oColor;

float greenAt(float x, float y) {
    return texture(uSource, vUv + uStep * vec2(x, y)).g;
}

void main() {
    float rising = greenAt(0.5, 0.5) - greenAt(-0.5, -0.5);
    float falling = greenAt(-0.5, 0.5) - greenAt(0.5, -0.5);
    vec2 along = vec2(-rising - falling, rising - falling);
    vec2 size = abs(along);
    float edge = clamp(max(size.x, size.y) * 16.0 - 0.5, 0.0, 1.0);
    // The shallower the edge, the longer its steps.
    along = clamp(along / (min(size.x, size.y) + 0.02), -4.0, 4.0) * (0.3 * edge) * uStep;
    vec3 color = 0.5 * (texture(uSource, vUv + along).rgb + texture(uSource, vUv - along).rgb);

    vec2 fromCentre = vUv - 0.5;
    float corner = dot(fromCentre, fromCentre);
    oColor = vec4(color * (1.0 - 1.3 * corner * corner), 1.0);
}
