#include "player/components/text/font_update_tracker.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/text/glyph_atlas.h"

namespace BookPlayer::UI {

struct FontUpdateTracker::State {
    /// The tracked objects of each font, in the order tracked.
    std::unordered_map<const Font*, std::vector<ITextTrack*>> m_Tracked;
    /// Fonts in the order first tracked, so that rebuilds run in a fixed order.
    std::vector<const Font*> fonts;
    /// Kept, so that the very listener added can be removed.
    Callback<> listener = Unowned(&FontUpdateTracker::RebuildAll);
};

FontUpdateTracker::State& FontUpdateTracker::Get() {
    return Service<State>();
}

void FontUpdateTracker::TrackText(ITextTrack& t) {
    const Font* f = t.GetFont();
    if (!f) return;
    State& state = Get();
    if (!state.m_Tracked.contains(f)) {
        if (state.m_Tracked.empty()) Service<GlyphAtlas>().onRebuilt.Add(state.listener);
        state.m_Tracked[f];
        state.fonts.push_back(f);
    }
    std::vector<ITextTrack*>& list = state.m_Tracked[f];
    if (std::ranges::find(list, &t) == list.end()) list.push_back(&t);
}

void FontUpdateTracker::UntrackText(ITextTrack& t) {
    const Font* f = t.GetFont();
    if (!f) return;
    State& state = Get();
    const auto found = state.m_Tracked.find(f);
    if (found == state.m_Tracked.end()) return;
    std::erase(found->second, &t);
    if (!found->second.empty()) return;
    state.m_Tracked.erase(found);
    std::erase(state.fonts, f);
    if (state.m_Tracked.empty()) Service<GlyphAtlas>().onRebuilt.Remove(state.listener);
}

void FontUpdateTracker::RebuildForFont(const Font* f) {
    const auto found = Get().m_Tracked.find(f);
    if (found == Get().m_Tracked.end()) return;
    // A rebuild may untrack, so walk a copy; one that left meanwhile is skipped.
    const std::vector<ITextTrack*> list = found->second;
    for (ITextTrack* each : list) {
        const auto now = Get().m_Tracked.find(f);
        if (now != Get().m_Tracked.end() && std::ranges::find(now->second, each) != now->second.end()) {
            each->FontTextureChanged();
        }
    }
}

void FontUpdateTracker::RebuildAll() {
    const std::vector<const Font*> fonts = Get().fonts;
    for (const Font* f : fonts) RebuildForFont(f);
}

int FontUpdateTracker::TrackedCount(const Font* f) {
    const auto found = Get().m_Tracked.find(f);
    return found == Get().m_Tracked.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace BookPlayer::UI
