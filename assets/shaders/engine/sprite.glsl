#include "common.glsl"
#include "glyphs.glsl"

VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

void main() {
    color = inColor * _Color;
    uv = Place(inUv0, _MainTex_ST);
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;

void main() {
#if defined(TEXT)
    outColor = vec4(color.rgb, color.a * GlyphCoverage(_MainTex, uv));
#elif defined(OPAQUE)
    outColor = vec4(color.rgb * texture(_MainTex, uv).rgb, 1.0);
#else
    outColor = color * texture(_MainTex, uv);
#endif
}

#endif
