// Text whose words light up as the narration reaches them. The picture is a word map: its alpha is the ink, its red
// channel numbers the words from 1 (0 where no word is) and its green channel the text block from 1 (0 for any).
// The ink takes the vertex colour, and `_HighlightColor` for the words numbered from `_From` up to, not including,
// `_To`, counted from 0. With `_Index` above 0 only the block of that number lights.
#include "popup.glsl"
#include "book/picture_vertex.glsl"

#ifdef FRAGMENT

uniform sampler2D _MainTex;
uniform vec4 _HighlightColor;
uniform float _Index;
uniform float _From;
uniform float _To;

// A number of the word map. It is read from the nearest texel, since filtering would blend neighbouring numbers.
vec2 WordAndBlock() {
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 texel = clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1);
    return floor(texelFetch(_MainTex, texel, 0).rg * 255.0 + 0.5);
}

void main() {
    vec2 numbers = WordAndBlock();
    float word = numbers.x - 1.0;
    bool inBlock = _Index < 0.5 || numbers.y == floor(_Index + 0.5);
    bool lit = word >= 0.0 && word >= _From && word < _To && inBlock;
    outColor = vec4(lit ? _HighlightColor.rgb : color.rgb, color.a * texture(_MainTex, uv).a);
    ClipToPopup();
}

#endif
