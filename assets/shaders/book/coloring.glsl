#include "popup.glsl"

// A picture being coloured in: the new colour "_Color" spreads over the old one, "_OldColor", where the pattern
// "_AnimationTex" lies below "_Transition" (0 before the brush touches, 1 once it has covered everything).

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 patternUv;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    patternUv = inUv0;
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _AnimationTex;
uniform vec4 _Color;
uniform vec4 _OldColor;
uniform float _Transition;

// How soft the spreading edge is.
const float EDGE = 0.05;

void main() {
    float pattern = texture(_AnimationTex, patternUv).r;
    float covered = smoothstep(pattern - EDGE, pattern, _Transition);
    outColor = color * texture(_MainTex, uv) * mix(_OldColor, _Color, covered);
    ClipToPopup();
}

#endif
