uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

void main() { fragment = texture(_MainTex, vUv) * vColor; }
