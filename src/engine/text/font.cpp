/*
 * Fonts are loaded by name on first use and kept in a shared library. HarfBuzz chooses and places
 * the glyphs, FreeType draws them, and both open the same file, so a glyph index from `Shape` can
 * go straight to `Rasterize`.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "engine/core/ascii.h"
#include "engine/core/services.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace {

constexpr std::string_view DEFAULT_FONT = "Andika";

/// A child who is learning to read should see every letter by itself, and a caret needs a place between any two.
constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// The release function is part of the type, so the pointer needs no deleter object to be passed
// in.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

class FontLibrary {
public:
    const Font* Find(std::string_view name) {
        for (const auto& font : fonts) {
            if (EqualsIgnoringCase(font->Name(), name)) return font.get();
        }
        // Only fonts that were found are remembered; an unknown name lists the folder again at
        // each request.
        return Load(name);
    }

private:
    const Font* Load(std::string_view name) {
        for (const std::string& file : Files::List(Assets::Path("fonts"))) {
            const std::string stem = file.substr(0, file.rfind('.'));
            if (!EqualsIgnoringCase(stem, name)) continue;
            // Each font has its own allocation, so pointers given out earlier survive the growth
            // of the vector.
            return fonts.emplace_back(std::make_unique<Font>(stem, Assets::Path("fonts/" + file))).get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<Font>> fonts;
};

// The face holds its own reference to the blob, and the font to the face, so the local owners can
// let go on return.
hb_font_t* OpenShaper(const std::string& path) {
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    return hb_font_create(face.get());
}

GlyphImage WithMargin(const FT_GlyphSlotRec& glyph, int margin) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const IntVec2 ink(bitmap.width, bitmap.rows);
    // Ink of 10 by 12 with left 1, top 11 and a margin of 3 gives a size of 16 by 18 and a bearing
    // of (-2, -4).
    GlyphImage image{ink + 2 * margin, IntVec2(glyph.bitmap_left, glyph.bitmap_top - ink.y) - margin};
    image.coverage.resize(image.size.x * image.size.y);
    for (int y = 0; y < ink.y; ++y) {
        // FreeType's rows run from the top down, so the last one is read first. `pitch` is the
        // step between rows and may exceed the width.
        const uint8_t* row = bitmap.buffer + (ink.y - 1 - y) * bitmap.pitch;
        std::copy_n(row, ink.x, &image.coverage[(y + margin) * image.size.x + margin]);
    }
    return image;
}

}  // namespace

// Members are destroyed from the last to the first, so the library, and the face with it, goes
// after the shaper.
struct Font::Faces {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr;  ///< Freed with the library.
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

const Font* Font::Find(std::string_view name) {
    return Service<FontLibrary>().Find(name);
}

const Font& Font::Default() {
    if (const Font* font = Find(DEFAULT_FONT)) return *font;
    throw std::runtime_error("The packaged fonts are missing");
}

Font::Font(std::string name, const std::string& path) : name(std::move(name)), faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the file is opened, so that the throw below still frees the library.
    faces->library.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &faces->outlines)) throw std::runtime_error("Not a font: " + path);
    faces->shaper.reset(OpenShaper(path));
}

// Defined here because `Faces` is complete only in this file.
Font::~Font() = default;

bool Font::HasGlyph(char32_t letter) const {
    return FT_Get_Char_Index(faces->outlines, letter) != 0;
}

void Font::Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = faces->buffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text as context but shapes only the given range. Clusters therefore
    // count from the start of `text`, not from `begin`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), begin, end - begin);
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(faces->shaper.get(), buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* chosen = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so this division yields ems.
    const float em = faces->outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset(placed[i].x_offset, placed[i].y_offset);
        glyphs.push_back({chosen[i].codepoint, chosen[i].cluster, placed[i].x_advance / em, offset / em});
    }
}

GlyphImage Font::Rasterize(unsigned glyph, int pixelSize, int margin) const {
    const FT_Face face = faces->outlines;
    // Hinting would make the shapes jump from size to size, and most text here is scaled after it is drawn.
    const bool failed = FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
                        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    // A failure looks the same to the caller as a blank glyph: an empty image.
    if (failed || face->glyph->bitmap.width == 0 || face->glyph->bitmap.rows == 0) return {};
    return WithMargin(*face->glyph, margin);
}
