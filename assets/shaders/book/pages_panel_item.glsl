#include "common.glsl"
#include "book/picture_vertex.glsl"

// A page thumbnail under the panel's frame. The current page's thumbnail shows at full strength; the others are
// dimmed a little, so that a child sees where the book is.

#ifdef FRAGMENT

uniform sampler2D _MainTex;
uniform sampler2D _ButtonTex;
uniform float _Active;

const float DIMMED = 0.7;

void main() {
    vec4 page = texture(_MainTex, uv);
    page.rgb *= mix(DIMMED, 1.0, _Active);
    vec4 frame = texture(_ButtonTex, uv);
    // The frame lies over the page where it has ink; a missing frame samples white and must not hide the page.
    float frameInk = frame == vec4(1.0) ? 0.0 : frame.a;
    outColor = color * vec4(mix(page.rgb, frame.rgb, frameInk), max(page.a, frameInk));
}

#endif
