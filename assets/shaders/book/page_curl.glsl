#include "common.glsl"

// A sheet of paper that curls. Its front shows the texture; its back is paper, through which the picture on the front
// shows faintly and mirrored. The vertex colour tells them apart: blue 0 is the front, and the back's alpha is how much
// of the picture shows through. Light falls from the viewer, so the sheet darkens where it turns away over the roll.

VARYING vec4 face;
VARYING vec2 uv;
VARYING vec3 normal;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    face = inColor;
    uv = Place(inUv0, _MainTex_ST);
    normal = inNormal;
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;

const vec3 PAPER = vec3(0.96, 0.94, 0.88);
const float AMBIENT = 0.55;

void main() {
    vec3 picture = texture(_MainTex, uv).rgb;
    bool front = face.b < 0.5;
    vec3 surface = front ? picture : mix(PAPER, picture, face.a);
    float facing = abs(normalize(normal).z);
    outColor = vec4(surface * mix(AMBIENT, 1.0, facing), 1.0);
}

#endif
