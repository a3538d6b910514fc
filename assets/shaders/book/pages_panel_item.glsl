#include "popup.glsl"

// A page's thumbnail under the panel's frame, "_ButtonTex". The current page's thumbnail ("_Active" 1) shows at full
// brightness; the others are a little dimmed.

VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 frameUv;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    frameUv = inUv0;
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _ButtonTex;
uniform float _Active;

const float DIMMED = 0.75;

void main() {
    vec4 picture = texture(_MainTex, uv);
    picture.rgb *= mix(DIMMED, 1.0, clamp(_Active, 0.0, 1.0));
    vec4 frame = texture(_ButtonTex, frameUv);
    outColor = color * vec4(mix(picture.rgb, frame.rgb, frame.a), max(picture.a, frame.a));
    ClipToPopup();
}

#endif
