// A heap or puddle that lies on the slime until it is stirred in. The main texture's alpha is where it lies.
#include "slime_lighting.glsl"

uniform sampler2D _MainTex;

void main() {
    Surface surface = SurfaceAt(vUv.xy);
    vec4 stuff = texture(_MainTex, vUv.xy) * _Color;
    fragment = vec4(AddReflections(LightBody(stuff.rgb, surface), surface), stuff.a);
}
