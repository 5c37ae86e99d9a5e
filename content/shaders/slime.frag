// Every slime is this one shader, because compiling another would stall the change of slime.
#include "slime_lighting.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _DetailAlbedoMap;  // the inclusions
uniform float _DETAIL_MULX2;
uniform float _Metallic;
uniform float _Iridescence;
uniform float _HeatShift;  // how far the hue turns where fingers have been
uniform float _EMISSION;
uniform vec4 _EmissionColor;

const float INCLUSION_TILING = 2.0;

// From 0 up to 1 and back in each unit.
vec3 Wave(vec3 phase) {
    vec3 saw = abs(fract(phase) * 2.0 - 1.0);
    return saw * saw * (3.0 - 2.0 * saw);
}

// A pure white slime would leave its highlights nothing to be brighter than.
vec3 WithHeadroom(vec3 albedo) {
    float white = Saturate(min(albedo.r, min(albedo.g, albedo.b)) * 2.0 - 1.0);
    return min(albedo, 1.0) - white * vec3(0.06, 0.075, 0.07);
}

vec3 Warmed(vec3 albedo) {
    float work = max(vStrain.x, 0.0) * 1.3 + vStrain.y * 0.45;
    float heat = _HeatShift * work * work / (work * work + 0.5);  // never quite full, so that a stir keeps its shades
    vec3 turned = mix(albedo, albedo.brg, Saturate(heat * 2.0));
    return mix(turned, vec3(1.0, 0.72, 0.3), Saturate(heat * 2.0 - 1.0));
}

// Metal has no body colour: it mirrors the light and dark bands of the room in its own.
vec3 Mirrored(vec3 albedo, Surface surface) {
    float band = Wave(vec3(surface.bearing.x * 1.7 + surface.bearing.y * surface.bearing.y * 1.3 + 0.8)).x;
    float light = band * 0.85 + surface.bearing.x * 0.45 + surface.ridge * 0.25 - surface.dent * 0.15;
    return mix(albedo * albedo * albedo * 0.3 + albedo * 0.14, albedo * 1.05, Saturate(light * 1.3 + 0.12)) + Saturate(light - 0.68) * 0.8;
}

vec3 ThinFilm(vec3 color, Surface surface) {
    float phase = surface.bearing.x * 1.1 + surface.bearing.y * 0.7 + surface.height * 1.2 + vStrain.y * 0.3 + vLight.y * vLight.z * 6.0;
    vec3 spectrum = Wave(phase + vec3(0.0, 0.33, 0.67));
    return mix(color, color * 0.74 + spectrum * (0.14 + 0.34 * dot(color, vec3(0.33))), _Iridescence);
}

void main() {
    Surface surface = SurfaceAt(vUv.zw);

    // What lies inside a clear slime is seen through its folds as through lenses.
    vec2 lens = surface.tilt * _Translucency;
    vec3 albedo = Warmed(WithHeadroom(texture(_MainTex, vUv.xy - lens * 0.05).rgb * _Color.rgb));
    vec4 inclusion = mix(vec4(0.5, 0.0, 0.0, 0.0), texture(_DetailAlbedoMap, (vUv.zw - lens * 0.005) * INCLUSION_TILING), _DETAIL_MULX2);
    albedo = min(mix(albedo, albedo * albedo, Saturate(1.0 - 2.0 * inclusion.r)) * (0.5 + inclusion.r), 1.0);
    float blister = Saturate(-0.3 - vStrain.x * 0.8) * 0.5;  // a bubble's skin is thin and pale
    albedo = mix(albedo, vec3(1.0), max(inclusion.g, blister));

    vec3 color = mix(LightBody(albedo, surface), Mirrored(albedo, surface), _Metallic);
    color = ThinFilm(color, surface) + _EMISSION * _EmissionColor.rgb * Saturate(0.4 + surface.ridge + surface.dent);

    float glint = Saturate(1.0 - 9.0 * abs(fract(inclusion.a + surface.bearing.x + vStrain.y * 0.5) - 0.5));
    color += inclusion.b * glint * 0.9;

    fragment = vec4(AddReflections(min(color, 1.0), surface), _Color.a);
}
