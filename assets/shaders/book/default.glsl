#include "popup.glsl"

VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;

void main() {
    outColor = color * texture(_MainTex, uv);
    ClipToPopup();
}

#endif
