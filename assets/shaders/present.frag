// Smooths stepped edges by blending along them, and darkens the corners a little. Unfiltered fetches cost a
// software rasteriser a quarter of filtered ones.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uSize;
out vec4 oColor;

vec3 colorAt(float x, float y) {
    vec2 pixel = clamp(gl_FragCoord.xy + vec2(x, y), vec2(0.0), uSize - 1.0);
    return texelFetch(uSource, ivec2(pixel), 0).rgb;
}

void main() {
    vec3 left = colorAt(-1.0, 0.0), right = colorAt(1.0, 0.0), below = colorAt(0.0, -1.0), above = colorAt(0.0, 1.0);
    vec2 change = vec2(dot(abs(right - left), vec3(1.0)), dot(abs(above - below), vec3(1.0)));
    float total = change.x + change.y + 1e-4;
    vec3 along = 0.5 * mix(above + below, left + right, change.y / total);
    vec3 color = mix(colorAt(0.0, 0.0), along, clamp(total * 3.0 - 0.2, 0.0, 0.62));

    vec2 fromCentre = vUv - 0.5;
    float corner = dot(fromCentre, fromCentre);
    oColor = vec4(color * (1.0 - 1.3 * corner * corner), 1.0);
}
