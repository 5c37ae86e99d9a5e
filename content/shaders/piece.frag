// Light and shadow are baked into the texture. Its greys take the tint, and its whites and colours stay as they are.
// The interface tints a piece's picture in the colour preview by the same rule.
uniform sampler2D _MainTex;

in vec2 vUv;
flat in vec3 vTint;
out vec4 fragment;

const float FULL_TINT_GREY = 0.86;
const float OWN_COLOR_GAIN = 8.0;

void main() {
    vec4 texel = texture(_MainTex, vUv);
    float grey = min(texel.r, min(texel.g, texel.b));
    float chroma = max(texel.r, max(texel.g, texel.b)) - grey;

    float light = min(grey / FULL_TINT_GREY, 1.0);
    vec3 tinted = vTint * light * (light + (1.0 - light) * 1.5 * vTint);  // shade deepens a colour instead of greying it
    float highlight = (grey - FULL_TINT_GREY) / (1.0 - FULL_TINT_GREY);
    fragment = vec4(mix(tinted, texel.rgb, min(max(chroma * OWN_COLOR_GAIN, max(highlight, 0.0)), 1.0)), texel.a);
}
