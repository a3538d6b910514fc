// A window onto content taller than itself: the content moves up and down by `_Scroll` and shows only inside the
// window's rectangle. Both are in the mesh's own units, so it works on object space.
#include "popup.glsl"

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 local;

#ifdef VERTEX

uniform vec4 _MainTex_ST;
uniform float _Scroll;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    vec3 moved = inPosition + vec3(0.0, _Scroll, 0.0);
    local = moved.xy;
    Project((_ObjectToWorld * vec4(moved, 1.0)).xyz);
}

#else

uniform sampler2D _MainTex;
// Left, bottom, right and top of the window.
uniform vec4 _ScrollTextClipRect;

void main() {
    if (any(lessThan(local, _ScrollTextClipRect.xy)) || any(greaterThan(local, _ScrollTextClipRect.zw))) discard;
    outColor = color * texture(_MainTex, uv);
    ClipToPopup();
}

#endif
