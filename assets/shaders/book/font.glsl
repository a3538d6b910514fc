#include "glyphs.glsl"
#include "popup.glsl"

// Text of the book's text boxes. A box shows its text only inside its area, "_TextClipRect" (left, bottom, right,
// top in the camera's view from -1 to 1), softened at each edge by "_ClipFade" and turned with the box by "_Angle".
// Karaoke tints the letters from "_From" up to "_To", counted in the second texture coordinate's x.

VARYING vec4 color;
VARYING vec2 uv;
VARYING float letter;

#ifdef VERTEX

uniform vec4 _MainTex_ST;

void main() {
    color = inColor;
    uv = Place(inUv0, _MainTex_ST);
    letter = inUv1.x;
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _TextClipRect;
uniform vec4 _ClipFade;
uniform float _Angle;
uniform vec4 _HighlightColor;
uniform float _From;
uniform float _To;

float Inside() {
    float turn = radians(_Angle);
    vec2 centre = (_TextClipRect.xy + _TextClipRect.zw) * 0.5;
    vec2 offset = ViewPosition() - centre;
    vec2 local = centre + mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * offset;
    vec4 distances = vec4(local - _TextClipRect.xy, _TextClipRect.zw - local);
    vec4 softness = max(_ClipFade, vec4(1e-5));
    vec4 shown = clamp(distances / softness, 0.0, 1.0);
    return shown.x * shown.y * shown.z * shown.w;
}

void main() {
    bool lit = letter >= _From && letter < _To;
    vec4 tint = lit ? vec4(_HighlightColor.rgb, color.a * _HighlightColor.a) : color;
    outColor = vec4(tint.rgb, tint.a * GlyphCoverage(_MainTex, uv) * Inside());
    ClipToPopup();
}

#endif
