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
    vec4 picture = texture(_MainTex, uv);
#ifdef WHITE
    // Only the picture's shape, in the vertex colour: the jigsaw's white guide.
    outColor = vec4(color.rgb, color.a * picture.a);
#else
    outColor = color * picture;
#endif
    ClipToPopup();
}

#endif
