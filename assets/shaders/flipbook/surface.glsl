#include "common.glsl"

// The solid things of the 3D book's room: the cover, the page edges, the table, the floor and the wall. Lit by one
// soft light from above and in front, from both sides alike, unless UNLIT.

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec3 normal;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    normal = inNormal;
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _LightDirection;
uniform float _Ambient;

void main() {
    vec4 surface = color * texture(_MainTex, uv);
#ifndef UNLIT
    float facing = abs(dot(normalize(normal), normalize(_LightDirection.xyz)));
    surface.rgb *= _Ambient + (1.0 - _Ambient) * facing;
#endif
    outColor = vec4(surface.rgb, 1.0);
}

#endif
