#include "mesh_inputs.glsl"

uniform vec4 _Color;
uniform float _Metallic;

out vec2 vUv;
flat out vec3 vTint;

void main() {
    // A foil piece flashes and dims as the slime turns and tilts it.
    float facing = _Metallic * sin(dot(aRight.xy, vec2(23.0, 17.0)) + dot(aNormal.xy, vec2(11.0, 7.0)));
    vec3 dimmed = _Color.rgb * mix(vec3(1.0), _Color.rgb, max(-facing, 0.0) * 0.7);
    vTint = mix(dimmed, vec3(1.0), pow(max(facing, 0.0), 8.0) * 0.65);

    vUv = aUv;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
