// Particles: the particle's texture tinted by its colour over life; the additive variants add it as light. Soft particles fade where they meet what lies
// behind them, so that they do not cut hard lines into the scene.
#include "depth.glsl"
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
// How many world units it takes a soft particle to fade in from what lies behind it.
uniform float _SoftDistance;

void main() {
    vec4 shown = color * texture(_MainTex, uv);
#ifdef SOFT
    shown.a *= clamp((SceneDepth() - FragmentDepth()) / max(_SoftDistance, 1e-4), 0.0, 1.0);
#endif
    outColor = shown;
    ClipToPopup();
}

#endif
