#include "popup.glsl"

// A soft halo drawn over its picture's shape: brightest at the centre and falling off toward the edge. "_Size" spreads
// it, "_Center" lifts its middle, "_Pow" sharpens its fall and "_Opacity" fades the whole.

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
uniform float _Size;
uniform float _Center;
uniform float _Pow;
uniform float _Opacity;

void main() {
    float reach = clamp(1.0 - length(uv - 0.5) * 200.0 / max(_Size, 1.0), 0.0, 1.0);
    float glow = clamp(pow(reach, max(_Pow, 1e-4)) * _Center, 0.0, 1.0) * _Opacity;
    vec4 shape = color * texture(_MainTex, uv);
    outColor = vec4(shape.rgb * glow, shape.a * glow);
    ClipToPopup();
}

#endif
