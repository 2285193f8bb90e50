// The finished depth buffer of a view with perspective.
uniform sampler2D uDepth;
uniform vec4 uLens;  // the projection's x and y scales, then its two depth terms

float metresOf(float depth) {
    return uLens.w / (depth * 2.0 - 1.0 - uLens.z);
}

float metresAt(vec2 uv) {
    return metresOf(texture(uDepth, uv).r);
}
