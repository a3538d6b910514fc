#pragma once

#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/render/material.h"
#include "player/components/base_component.h"

namespace BookPlayer::Components {

/// Highlights the words of a text while the node's narration plays (kind "karaoke"). The node's audio component gives
/// the play position, the word timings give each word's span, and the current range goes to the shader as "_From"
/// and "_To": on the node's own materials, or on both page materials of a page shown on the 3D book.
class KaraokeComponent final : public BaseComponent {
public:
    enum class HighlightType { Word = 0, Fill = 1 };

    struct Item {
        int index = 0;
        /// Seconds of narration; the word is current while from <= t < to.
        float from = 0, to = 0;

        bool Contains(float t) const { return from <= t && t < to; }
    };

    static constexpr PropertyId HIGHLIGHT_COLOR = "_HighlightColor", INDEX = "_Index", FROM = "_From", TO = "_To";

    void Initialize() override;
    void Reset() override;

    /// Writes the highlighted range [from, to) of word numbers and the highlight colour.
    void UpdateMaterial(float from, float to);
    /// The node's number among the karaoke and button nodes of its scene, from 1; worked out on first use.
    int KaraokeIndex();

    HighlightType highlightType = HighlightType::Word;
    /// Runs once when the narration stops playing, then is cleared.
    Callback<> onComplete;
    /// None when the data has no timings.
    std::optional<std::vector<Item>> items;
    Color32 highlightColor = Colors::WHITE;
    bool isPlaying = false;
    std::optional<Item> currentItem;
    int karaokeIndex = -1;

protected:
    void OnUpdate() override;
    void OnDisable() override { isPlaying = false; }

private:
    void ReadTimings();
    /// Highlights what is heard at `t`, when that has left the current word.
    void Follow(float t);
    void Finish();
    /// Where the range goes: the page materials of a page on the 3D book, else the node's own copies.
    std::vector<MaterialPtr> Targets(bool& onPages);
};

}  // namespace BookPlayer::Components
