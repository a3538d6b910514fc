#pragma once

#include <unordered_map>
#include <vector>

class Font;

namespace BookPlayer::UI {

/// Something drawn with a font's glyphs, which must be laid out again when the glyph texture is rebuilt.
class ITextTrack {
public:
    virtual ~ITextTrack() = default;
    virtual const Font* GetFont() const = 0;
    /// Lays the text out anew: the glyphs it drew with have moved.
    virtual void FontTextureChanged() = 0;
};

/// Tells the enabled text boxes of a font when the glyph texture was rebuilt. It listens to the glyph atlas only while
/// something is tracked, and holds plain pointers: a text box tracks itself while it is enabled, and its disabling,
/// which destruction runs first, removes it.
class FontUpdateTracker {
public:
    FontUpdateTracker() = delete;

    /// Does nothing for an object without a font, or one already tracked.
    static void TrackText(ITextTrack& t);
    static void UntrackText(ITextTrack& t);
    /// Tells every object tracked for `f`, in the order tracked, to rebuild.
    static void RebuildForFont(const Font* f);
    /// How many objects are tracked for `f`.
    static int TrackedCount(const Font* f);

private:
    struct State;
    /// The glyph atlas is one texture for every font, so one rebuild concerns each font tracked.
    static void RebuildAll();
    static State& Get();
};

}  // namespace BookPlayer::UI
