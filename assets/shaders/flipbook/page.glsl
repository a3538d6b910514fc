#include "common.glsl"

// A page of the 3D book: the page scene's picture, with the page's text laid over it (TEXT). Each texture has its own
// placement, so that one spread-wide text texture serves both pages, a half each.
//
// KARAOKE tints the words being read. "_KaraokeTex" is a word map as the book format describes it: red numbers the word
// and green the text block, as whole numbers over 255 (block 0 belongs to every block); a word of block "_Index"
// numbered from "_From" up to "_To", counted from 0, takes "_HighlightColor".
// ACTIVE lights the text block that a finger holds: the alpha of "_ActiveTex", as a whole number over 255, names the
// block, and the block "_Active" is tinted (-1 is none).

VARYING vec2 uv;
VARYING vec2 textUv;
VARYING vec2 karaokeUv;
VARYING vec2 activeUv;

#ifdef VERTEX

uniform vec4 _MainTex_ST;
uniform vec4 _TextTex_ST;
uniform vec4 _KaraokeTex_ST;
uniform vec4 _ActiveTex_ST;

void main() {
    uv = Place(inUv0, _MainTex_ST);
    textUv = Place(inUv0, _TextTex_ST);
    karaokeUv = Place(inUv0, _KaraokeTex_ST);
    activeUv = Place(inUv0, _ActiveTex_ST);
    Project(inPosition);
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _TextTex;
uniform sampler2D _KaraokeTex;
uniform sampler2D _ActiveTex;
uniform vec4 _HighlightColor;
uniform float _Index;
uniform float _From;
uniform float _To;
uniform float _Active;

float Code(float channel) {
    return floor(channel * 255.0 + 0.5);
}

void main() {
    vec3 page = texture(_MainTex, uv).rgb;
#ifdef TEXT
    vec4 text = texture(_TextTex, textUv);
#ifdef KARAOKE
    vec4 words = texture(_KaraokeTex, karaokeUv);
    // The map numbers words from 1; the range counts them from 0, as the karaoke's timings do.
    float word = Code(words.r) - 1.0, block = Code(words.g);
    bool inBlock = block == 0.0 || block == _Index;
    if (words.a > 0.5 && inBlock && word >= 0.0 && word >= _From && word < _To) text.rgb = _HighlightColor.rgb;
#endif
#ifdef ACTIVE
    if (_Active >= 0.0 && Code(texture(_ActiveTex, activeUv).a) == _Active) {
        text.rgb = mix(text.rgb, _HighlightColor.rgb, 0.5);
    }
#endif
    page = mix(page, text.rgb, text.a);
#endif
    outColor = vec4(page, 1.0);
}

#endif
