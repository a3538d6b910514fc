// With SOFT, as for soft particles, it fades where it meets what lies behind it, so that it cuts no hard lines.
#include "depth.glsl"
#include "popup.glsl"
#include "book/picture_vertex.glsl"

#ifdef FRAGMENT

uniform sampler2D _MainTex;
// How many world units it takes a soft drawing to fade in from what lies behind it.
uniform float _SoftDistance;

void main() {
    vec4 picture = texture(_MainTex, uv);
#ifdef WHITE
    // Only the picture's shape, in the vertex colour: the jigsaw's white guide.
    outColor = vec4(color.rgb, color.a * picture.a);
#else
    outColor = color * picture;
#endif
#ifdef SOFT
    outColor.a *= clamp((SceneDepth() - FragmentDepth()) / max(_SoftDistance, 1e-4), 0.0, 1.0);
#endif
    ClipToPopup();
}

#endif
