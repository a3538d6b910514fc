#include "popup.glsl"

// A soft ring of light about the middle of the mesh: brightest at `_Center` (a distance from the middle, 0 to 1 at
// the edge), fading out over `_Size` on either side, with `_Pow` shaping the fall-off and `_Opacity` the whole.

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 local;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    local = inUv0 * 2.0 - 1.0;
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform float _Center;
uniform float _Size;
uniform float _Pow;
uniform float _Opacity;

void main() {
    float away = abs(length(local) - _Center) / max(_Size, 0.0001);
    float glow = pow(clamp(1.0 - away, 0.0, 1.0), max(_Pow, 0.0001)) * clamp(_Opacity, 0.0, 1.0);
    vec4 texel = color * texture(_MainTex, uv);
    outColor = vec4(texel.rgb, texel.a * glow);
    ClipToPopup();
}

#endif
