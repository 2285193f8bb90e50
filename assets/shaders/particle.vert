layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aSprite;  // u, v, layer, 1 / the depth over which it fades into a surface
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;

out vec3 vUvAndMetres;
flat out vec2 vSprite;
flat out vec4 vColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUvAndMetres = vec3(aSprite.xy, gl_Position.w);
    vSprite = aSprite.zw;
    vColor = aColor;
}
