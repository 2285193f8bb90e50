// The normal of the triangle being drawn, from how its position changes between pixels.
vec3 faceNormal(vec3 position) {
    return normalize(cross(dFdy(position), dFdx(position)));
}

// 0 where a face looks at the camera, 1 at the silhouette.
float grazing(vec3 normal, vec3 toEye) {
    float slant = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    return slant * slant;
}
