#include "mesh_inputs.glsl"

uniform vec4 _Color;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = Tiled(aUv);
    vColor = aTint * _Color;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
