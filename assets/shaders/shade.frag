// A round patch that thins towards its edge.
in vec3 vUvAndMetres;
flat in vec4 vColor;
out vec4 oColor;

void main() {
    float reach = length(vUvAndMetres.xy * 2.0 - 1.0);
    oColor = vColor * ((1.0 - smoothstep(0.0, 1.0, reach)) * (1.0 - smoothstep(0.0, 1.6, reach)));
}
