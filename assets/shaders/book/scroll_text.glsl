#include "popup.glsl"

// The content of a scroll window: its mesh moves up by "_Scroll" and shows only inside the window,
// "_ScrollTextClipRect" (left, bottom, right, top in the node's own space).

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 local;

#ifdef VERTEX

uniform vec4 _MainTex_ST;
uniform float _Scroll;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    local = inPosition.xy + vec2(0.0, _Scroll);
    Project((_ObjectToWorld * vec4(local, inPosition.z, 1.0)).xyz);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _ScrollTextClipRect;

void main() {
    if (any(lessThan(local, _ScrollTextClipRect.xy)) || any(greaterThan(local, _ScrollTextClipRect.zw))) discard;
    outColor = color * texture(_MainTex, uv);
    ClipToPopup();
}

#endif
