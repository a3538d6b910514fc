#include "common.glsl"

// A soft shadow on what lies beneath: "_Color" darkened by the texture's alpha.

VARYING vec2 uv;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    uv = Place(inUv0, _MainTex_ST);
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    outColor = vec4(_Color.rgb, _Color.a * texture(_MainTex, uv).a);
}

#endif
