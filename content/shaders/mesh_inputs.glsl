// What the renderer hands to every vertex shader. Positions and directions are in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec3 aRight;  // the object's x axis
layout(location = 5) in vec4 aExtra;

uniform mat4 uWorldToClip;
uniform vec4 uTiling;

vec2 Tiled(vec2 uv) { return uv * uTiling.xy + uTiling.zw; }
