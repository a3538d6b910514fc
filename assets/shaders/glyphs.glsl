#ifdef FRAGMENT

// The glyph atlas has no mipmaps, so text that is shown small takes four samples across the pixel. At its own size
// the four coincide and it stays crisp. They never reach further than the empty margin around a glyph.
float GlyphCoverage(sampler2D atlas, vec2 uv) {
    const float MAX_REACH = 1.25;
    vec2 texels = vec2(textureSize(atlas, 0));
    float texelsPerPixel = length(dFdx(uv) * texels);
    vec2 reach = clamp((texelsPerPixel - 1.0) * 0.35, 0.0, MAX_REACH) / texels;
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (texture(atlas, uv - reach).a + texture(atlas, uv + reach).a +
                   texture(atlas, uv - across).a + texture(atlas, uv + across).a);
}

#endif
