// A rounded rectangle with its outline and shadow, from the distance to its edge.
in vec2 vUv;
in vec4 vColor;
flat in vec4 vRimColor;
flat in vec4 vOutlineColor;
flat in vec4 vShape;    // half size, radius, outline
flat in vec3 vGradient;
flat in vec2 vShadow;

out vec4 fragment;

void main() {
    vec2 corner = abs(vUv) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    vec2 stride = dFdx(vUv);
    float pixelsPerUnit = inversesqrt(dot(stride, stride));
    float covered = clamp(0.5 - outside * pixelsPerUnit, 0.0, 1.0);
    float inner = clamp(0.5 - (outside + vShape.w) * pixelsPerUnit, 0.0, 1.0);

    float rim = clamp(length(vUv * vGradient.xy) - vGradient.z, 0.0, 1.0);
    vec4 paint = mix(vColor, vRimColor, rim * rim * (3.0 - 2.0 * rim));
    // Dithered, or a dark gradient across the screen shows its few steps as bands.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    paint.rgb += grain * paint.a * (0.98 / 255.0);
    vec4 line = vOutlineColor * (covered - inner);
    fragment = line + paint * (covered - line.a);

    float shade = clamp(1.0 - outside * vShadow.x, 0.0, 1.0);
    fragment.a += shade * shade * vShadow.y * (1.0 - covered);
}
