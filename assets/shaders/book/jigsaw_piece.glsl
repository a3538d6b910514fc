// A jigsaw piece: its face is the picture where the piece belongs, and its shape comes from the atlas, whose alpha
// cuts the outline and whose colour shades the rim, so a piece reads as a piece on any picture.
#include "common.glsl"

VARYING vec4 color;
VARYING vec2 pictureUv;
VARYING vec2 shapeUv;

#ifdef VERTEX

uniform vec4 _MainTex_ST;
uniform vec4 _ImageTex_ST;

void main() {
    color = inColor;
    pictureUv = Place(inUv0, _ImageTex_ST);
    shapeUv = Place(inUv1, _MainTex_ST);
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _ImageTex;

void main() {
    vec4 shape = texture(_MainTex, shapeUv);
    vec4 face = texture(_ImageTex, pictureUv);
    outColor = color * vec4(face.rgb * shape.rgb, face.a * shape.a);
}

#endif
