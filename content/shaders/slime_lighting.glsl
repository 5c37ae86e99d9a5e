// The studio that every layer on the sheet is lit in: a soft box, a strip light opposite it and a pale ceiling.
// Colours are lit as they are stored, without gamma: squaring one gives the richer shade of light that went through it.

uniform vec4 _Color;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform float _Glossiness;    // 0 is chalk, 1 is wet
uniform float _Translucency;  // how much light passes through a fold and leaves by its far side
uniform vec4 uAmbient;
uniform vec4 uLightColor;

in vec4 vUv;
in vec3 vNormal;
in vec3 vLight;
in vec3 vStrain;
out vec4 fragment;

struct Surface {
    vec2 tilt;     // the normal's x and y
    vec2 bearing;  // the tilt towards the light, and across it
    float sheetFacing;  // the sheet's own share of the tilt towards the light
    float ridge;   // below zero in a crease
    float height;
    float dent;    // from 0 to 1
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

Surface SurfaceAt(vec2 uv) {
    vec4 map = (texture(_BumpMap, uv) * 2.0 - 1.0) * _BumpScale;
    Surface surface;
    surface.dent = smoothstep(0.25, 1.4, vStrain.x);

    // A finger irons out the folds under it.
    map *= vStrain.z * (1.0 - 0.62 * max(surface.dent, Saturate((1.0 - vNormal.z) * 3.0)));
    surface.tilt = normalize(vec3(vNormal.xy + map.xy * vNormal.z, vNormal.z + 0.05)).xy;
    vec2 towards = vLight.xy;
    surface.bearing = vec2(dot(surface.tilt, towards), dot(surface.tilt, vec2(towards.y, -towards.x)));
    surface.sheetFacing = dot(vNormal.xy, towards);
    surface.ridge = map.z;
    surface.height = map.w;
    return surface;
}

vec3 LightBody(vec3 albedo, Surface surface) {
    float steepness = dot(surface.tilt, surface.tilt);
    float folds = surface.bearing.x - surface.sheetFacing;
    float opaque = 0.95 * folds + 0.5 * surface.ridge + 0.2 * surface.height;
    float clear = -0.9 * folds + 0.6 * surface.ridge - 0.3 * surface.height + 0.1;

    // A dent is always lit as a solid is: lit from behind, it would look like a bump.
    float dent = 0.85 * surface.sheetFacing + surface.dent * mix(-0.36, -0.1, _Translucency);
    float light = mix(opaque, clear, _Translucency) + dent - steepness * mix(0.35, 0.75, _Translucency);

    float value = max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    vec3 hue = albedo / value;
    vec3 shadow = hue * hue * hue * value * (0.16 + uAmbient.rgb * vec3(0.88, 0.8, 0.96));
    vec3 glow = albedo * (2.0 - albedo) * 0.9 + 0.12;
    return mix(albedo, light < 0.0 ? shadow : glow * uLightColor.rgb, abs(light) * 1.9 / (1.0 + abs(light)));
}

// How much of a lamp shows, at `offset` from its middle.
float Lamp(vec2 offset, vec2 size, float blur) {
    vec2 square = offset * offset / (size * size);
    return 1.0 - smoothstep(1.0 - blur, 1.0 + blur, sqrt(square.x + square.y * square.y));
}

vec3 AddReflections(vec3 color, Surface surface) {
    float blur = mix(2.2, 0.3, _Glossiness);
    vec2 fromBox = surface.bearing - vec2(vLight.z, 0.0);
    float box = Lamp(fromBox, vec2(0.07, 0.21), blur) * (0.8 + 3.0 * fromBox.x);
    box *= 1.0 - 0.3 * Saturate(vStrain.y);  // drawn-out slime is flat, and would mirror the box as one glaring patch
    float halo = Saturate(1.0 - dot(fromBox, fromBox) * 12.0);
    float strip = Lamp(surface.bearing + vec2(0.4, 0.1), vec2(0.05, 0.3), blur + 0.35);
    float steepness = dot(surface.tilt, surface.tilt);

    // The wall of a dent is too steep for the box, and gets a wet crescent of its own.
    float crescent = smoothstep(0.5, 0.72, surface.sheetFacing);

    float gloss = _Glossiness * _Glossiness;
    float shine = gloss * (box * 0.86 + strip * 0.3 + crescent * 0.7) + halo * halo * (0.06 + 0.16 * _Glossiness) + steepness * steepness * 0.2;

    // A weak reflection takes the slime's colour and only a strong one is white, so that no highlight is a grey patch.
    shine = min(shine, 0.94);
    return mix(color, mix(min(color * 1.25 + 0.3, 1.0), vec3(1.0), shine) * uLightColor.rgb, shine);
}
