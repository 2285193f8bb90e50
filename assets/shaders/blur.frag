// Sixteen texels in four look-ups, less whatever is below the threshold.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uThreshold;
uniform float uOpacity;
out vec4 oColor;

void main() {
    vec2 other = vec2(uStep.x, -uStep.y);
    vec3 color = 0.25 * (texture(uSource, vUv + uStep).rgb + texture(uSource, vUv - uStep).rgb +
                         texture(uSource, vUv + other).rgb + texture(uSource, vUv - other).rgb);
    float brightest = max(color.r, max(color.g, color.b));
    float kept = uThreshold > 0.0 ? smoothstep(uThreshold, uThreshold + 0.3, brightest) : 1.0;
    oColor = vec4(color * kept, uOpacity);
}
