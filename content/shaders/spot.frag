// A drop of dye in the middle of the texture, whose edge bleeds along the folds.
#include "slime_lighting.glsl"

uniform float _AlphaFactor;
uniform vec4 uTiling;

const float RADIUS = 0.42;

void main() {
    Surface surface = SurfaceAt((vUv.zw - uTiling.zw) / uTiling.xy);
    float reach = distance(vUv.zw, vec2(0.5)) / RADIUS + surface.ridge * 0.3 + surface.height * 0.3;
    float cover = (1.0 - smoothstep(0.86, 1.0, reach)) * Saturate(_AlphaFactor * (1.35 - 0.4 * reach));
    vec3 dye = clamp(_Color.rgb, 0.08, 1.0);
    fragment = vec4(AddReflections(LightBody(dye, surface), surface), cover);
}
