in vec2 vUv;
uniform sampler2D uGlare;
uniform sampler2D uWideGlare;
uniform sampler2D uClouds;
uniform float uBloom;
uniform float uDirt;
out vec4 oColor;

void main() {
    vec3 glare = texture(uGlare, vUv).rgb;
    // Light is also thrown to the opposite side of the lens.
    vec3 stray = sqrt(texture(uWideGlare, vUv).rgb + 0.4 * texture(uWideGlare, 1.0 - vUv).rgb) + 0.05;
    float specks = texture(uClouds, vUv * vec2(1.78, 1.0)).b;
    oColor = vec4(glare * (3.6 * uBloom) + stray * (0.6 * specks * uDirt), 0.0);
}
