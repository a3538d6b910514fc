// The jigsaw's guide: the whole picture under the pieces, faded by the vertex colour's alpha. The white variant
// shows only the picture's shape, in the vertex colour, for pictures whose faint copy would confuse.
#include "common.glsl"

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
    outColor = vec4(color.rgb, color.a * picture.a);
#else
    outColor = color * picture;
#endif
}

#endif
