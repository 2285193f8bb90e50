// Eyelids that meet in the middle, the corners first.
in vec2 vUv;
uniform float uShut;
out vec4 oColor;

void main() {
    vec2 at = vUv * 2.0 - 1.0;
    float opening = mix(1.9, 0.0, uShut);
    oColor = vec4(0.0, 0.0, 0.0, smoothstep(opening - 0.45, opening, abs(at.y) + 0.4 * at.x * at.x));
}
