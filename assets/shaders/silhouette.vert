// A mesh without its paint.
layout(location = 0) in vec3 aPosition;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uEye;

invariant gl_Position;
out vec3 vOffset;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vOffset = world.xyz - uEye;
    gl_Position = uViewProjection * world;
}
