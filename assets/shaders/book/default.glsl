#include "depth.glsl"
#include "popup.glsl"

// Soft particles (`SOFT`) fade out where they come close to what stands behind them, instead of cutting into it.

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

// Within this many world units of a surface a soft particle fades out.
const float SOFT_RANGE = 0.5;

void main() {
    outColor = color * texture(_MainTex, uv);
#ifdef SOFT
    outColor.a *= clamp((SceneDepth() - FragmentDepth()) / SOFT_RANGE, 0.0, 1.0);
#endif
    ClipToPopup();
}

#endif
