#include "player/components/text/ui_text_component.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "player/player.h"
#include "player/tree/node.h"

namespace BookPlayer::Components {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// The lower bound is tested first, so a minimum above the maximum wins.
int ClampSize(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}

TextAnchor AnchorOf(std::string_view align) {
    if (align == "Center") return TextAnchor::UpperCenter;
    if (align == "Right") return TextAnchor::UpperRight;
    return TextAnchor::UpperLeft;
}

/// The text area inside a padding of (top, right, bottom, left), and its centre's offset from the box's (y up).
std::pair<Vec2, Vec2> AreaOf(Vec2 size, Vec4 p) {
    return {{size.x - (p.y + p.w), size.y - (p.x + p.z)}, {(p.w - p.y) / 2, (p.z - p.x) / 2}};
}

}  // namespace

UITextComponent::UITextComponent() = default;

void UITextComponent::Initialize() {
    customFontSize = -1;
    backgroundColor = data.GetColor32("background_color", Colors::WHITE, 1);
    text = data.Get<std::string>("content");
    size = data.Get<Vec2>("size");
    padding = data.Get<Vec4>("padding", Vec4()) * PADDING_STEP;
    ReadFontSizes();
    expandPadding = data.Get<Vec4>("expand_padding", Vec4()) * PADDING_STEP;
    expandPosition = data.Get<Vec2>("expand_position");
    expandSize = data.Get<Vec2>("expand_size");
    expandSpeed = data.GetFloat("expand_speed");
    roundedCorners = data.Get<bool>("rounded_corners", false);
    hasBackground = data.Get<bool>("has_background", false);
    hasExpandBackground = data.Get<bool>("has_expanded_background", false);
    textAnchor = AnchorOf(data.Get<std::string_view>("text_align"));
    std::tie(extents, deltaPosition) = AreaOf(size, padding);
    std::tie(expandExtents, expandDeltaPosition) = AreaOf(expandSize, expandPadding);
    FindFont(data.Get<std::string_view>("font"));
    isExpanded = false;
    MeshComponent::Initialize();
}

void UITextComponent::ReadFontSizes() {
    const int read = ReadFontSize("font_size", 0);
    fontSizeMin = ReadFontSize("font_size_min", read);
    fontSizeMax = ReadFontSize("font_size_max", 50);
    fontSizeStep = ReadFontSize("font_size_step", 2);
    fontSize = ClampSize(read, fontSizeMin, fontSizeMax);
    const int expandRead = ReadFontSize("expand_font_size", fontSize);
    expandFontSizeMin = ReadFontSize("expand_font_size_min", fontSizeMin);
    expandFontSizeMax = ReadFontSize("expand_font_size_max", fontSizeMax);
    expandFontSizeStep = ReadFontSize("expand_font_size_step", fontSizeStep);
    expandFontSize = ClampSize(expandRead, expandFontSizeMin, expandFontSizeMax);
}

// The size of letters sets the work of laying them out, so a size no page could show is brought down to one it can;
// a size far below zero is brought up alike, so that a step from it cannot run past the integers.
int UITextComponent::ReadFontSize(const char* key, int otherwise) const {
    const int read = data.GetInt(key, otherwise);
    const int bounded = std::clamp(read, -MAX_FONT_SIZE, MAX_FONT_SIZE);
    if (read == bounded) return read;
    Log::Warning("The text box at {} asks for a \"{}\" of {}; it uses {}", node ? node->Path() : Object().Name(), key,
                 read, bounded);
    return bounded;
}

// A box whose font is missing still shows its text, in the player's reading font, so that a child is never left with
// an empty box; the log says which font the book wanted.
void UITextComponent::FindFont(std::string_view name) {
    const Player* player = Player::Instance();
    const std::string wanted = Lowered(name);
    font = nullptr;
    if (player) {
        for (const auto& each : player->fonts) {
            if (each && Lowered(each->Name()) == wanted) font = each.get();
            if (font) return;
        }
    }
    font = Font::Find(name);
    if (font) return;
    font = player && !player->fonts.empty() && player->fonts.front() ? player->fonts.front().get() : &Font::Default();
    Log::Warning("Font not found: \"{}\" at {}; the text box uses {}", name, node ? node->Path() : Object().Name(),
                 font->Name());
}

UITextComponent::Layout UITextComponent::Current() const {
    if (isExpanded) {
        return {expandSize,        expandExtents,     expandDeltaPosition, expandFontSize,
                expandFontSizeMin, expandFontSizeMax, expandFontSizeStep,  hasExpandBackground};
    }
    return {size, extents, deltaPosition, fontSize, fontSizeMin, fontSizeMax, fontSizeStep, hasBackground};
}

Vec2 UITextComponent::ExpandedOffset() const {
    const Vec2 centre = expandPosition + expandSize / 2.0f;
    return Vec2(centre.x, -centre.y);
}

TextGenerator& UITextComponent::cachedTextGenerator() {
    if (!mTextCache) mTextCache.emplace();
    return *mTextCache;
}

void UITextComponent::FontTextureChanged() {
    if (!Alive() || !Object().Alive()) {
        UI::FontUpdateTracker::UntrackText(*this);
        return;
    }
    generated.reset();
    CreateMesh();
}

void UITextComponent::StepTextSize(int direction) {
    const Layout layout = Current();
    const int previous = customFontSize;
    customFontSize =
        ClampSize(customFontSize + direction * layout.fontSizeStep, layout.fontSizeMin, layout.fontSizeMax);
    if (customFontSize != previous) CreateMesh();
}

}  // namespace BookPlayer::Components
