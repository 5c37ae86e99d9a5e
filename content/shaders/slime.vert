#include "mesh_inputs.glsl"

uniform vec3 uOrigin;
uniform vec4 uLight;

out vec4 vUv;      // xy: as the sheet gives it, which refraction holds still; zw: carried along by the slime
out vec3 vNormal;  // z points at the viewer
out vec3 vLight;   // the normal's tilt at which the light is mirrored: its direction and its size
out vec3 vStrain;  // x: how deep the sheet is pressed in; y: how far it is dragged; z: how much of its folds is left

const float SHEET_WIDTH = 10.0;

// A light only says from which side it shines. At any other height it would glare on the flat sheet, or never show.
const float MIRRORING_TILT = 0.32;

// The lamp hangs near enough for its reflection to wander across the sheet.
const float LAMP_NEARNESS = 0.009;

void main() {
    vec2 rest = aExtra.xy;
    vec3 local = aPosition - uOrigin;
    vec3 toLight = normalize(uLight.xyz - aPosition * uLight.w);

    vUv = vec4(Tiled(aUv), Tiled(rest));
    vNormal = vec3(aNormal.xy, abs(aNormal.z));
    vec2 mirroring = normalize(toLight.xy + vec2(-0.001, 0.001)) * MIRRORING_TILT - local.xy * LAMP_NEARNESS;
    vLight = vec3(normalize(mirroring), length(mirroring));
    vStrain = vec3(aExtra.z, distance(local.xy, (rest - 0.5) * SHEET_WIDTH), aExtra.w);
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
