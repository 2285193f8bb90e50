// Spreads the mask's colours to the pixels just outside its silhouettes.
in vec2 vUv;
uniform sampler2D uMask;
uniform vec2 uLine;
uniform vec2 uHalo;
out vec4 oColor;

vec3 brightestOf(vec2 one, vec2 other) {
    return max(max(texture(uMask, vUv + one).rgb, texture(uMask, vUv - one).rgb),
               max(texture(uMask, vUv + other).rgb, texture(uMask, vUv - other).rgb));
}

void main() {
    vec3 line = brightestOf(uLine * 0.75, uLine * vec2(0.75, -0.75));
    vec3 halo = brightestOf(vec2(uHalo.x, 0.0), vec2(0.0, uHalo.y));
    vec3 color = max(line, halo * 0.35) * (1.0 - texelFetch(uMask, ivec2(gl_FragCoord.xy), 0).a);
    oColor = vec4(color, max(color.r, max(color.g, color.b)));
}
