#include "popup.glsl"
#include "glyphs.glsl"
#include "book/picture_vertex.glsl"

// A text box's letters, faded out toward the edges of its text area. The area is given unrotated, in the camera's
// view from -1 to 1, with the box's rotation beside it; the fade sets how many view heights it takes to reach full
// strength, 1000 being a cut.

#ifdef FRAGMENT

uniform sampler2D _MainTex;
// Left, bottom, right and top of the text area.
uniform vec4 _TextClipRect;
// The box's rotation about the view axis in degrees, negated.
uniform float _Angle;
// How sharply the letters fade at the left, bottom, right and top edges.
uniform vec4 _ClipFade;

// The view's width over its height: distances must be measured in the same units across and up.
float ViewAspect() {
    return abs(_WorldToClip[1][1] / _WorldToClip[0][0]);
}

float EdgeFade() {
    vec2 stretch = vec2(ViewAspect(), 1.0);
    vec2 low = _TextClipRect.xy * stretch, high = _TextClipRect.zw * stretch;
    vec2 centre = (low + high) * 0.5;
    float angle = radians(_Angle);
    // Into the box's own axes: undo its rotation about the centre of the area.
    vec2 offset = ViewPosition() * stretch - centre;
    vec2 local = centre + mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * offset;
    vec4 inside = vec4(local - low, high - local);
    vec4 strength = clamp(inside * _ClipFade * 0.5, 0.0, 1.0);
    return strength.x * strength.y * strength.z * strength.w;
}

void main() {
    float alpha = GlyphCoverage(_MainTex, uv) * EdgeFade();
    outColor = vec4(color.rgb, color.a * alpha);
    ClipToPopup();
}

#endif
