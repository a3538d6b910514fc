#include "popup.glsl"

// A shape of a colouring page. A new colour spreads over the old one as `_Transition` runs from 0 to 1: each pixel
// turns once the transition passes the value of `_AnimationTex` there, dark parts first, over a soft edge.

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 pattern;

#ifdef VERTEX

uniform vec4 _MainTex_ST;
uniform vec4 _AnimationTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    pattern = Place(inUv0, _AnimationTex_ST);
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _AnimationTex;
uniform vec4 _Color;
uniform vec4 _OldColor;
uniform float _Transition;

const float EDGE = 0.08;

void main() {
    float threshold = texture(_AnimationTex, pattern).r * (1.0 - EDGE);
    float spread = smoothstep(threshold, threshold + EDGE, _Transition);
    vec4 paint = mix(_OldColor, _Color, spread);
    outColor = color * texture(_MainTex, uv) * paint;
    ClipToPopup();
}

#endif
