layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aAccent;  // a: grime
layout(location = 4) in vec4 aFinish;  // pattern layer, glow, gloss

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uEye;
uniform vec4 uTint;

invariant gl_Position;  // it must meet the depth that silhouette.vert has laid down
out vec3 vOffset;  // from the eye, which keeps the derivatives precise far from the origin
out vec2 vUv;
out vec4 vColor;
out vec3 vAccent;
out vec3 vShadow;
flat out vec4 vFinish;  // pattern layer, glow, gloss, grime

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vOffset = world.xyz - uEye;
    vUv = aUv;
    vColor = aColor * uTint;
    vAccent = aAccent.rgb * uTint.rgb;
    vShadow = (uShadowMatrix * world).xyz;
    vFinish = vec4(aFinish.x * 255.0, aFinish.yz, aAccent.a);
    gl_Position = uViewProjection * world;
}
