#include "common.glsl"

// The vertex stage of a book shader that draws one placed picture in its vertex colours, as most of them do. A shader
// that includes this writes only its fragment stage, under FRAGMENT, and reads `color` and `uv`.

VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    Project(inPosition);
}

#endif
