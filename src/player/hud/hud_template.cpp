/*
 * Builds the object tree of one HUD layer and wires its parts into a new `HUD`. `BuildHud` adds
 * the canvas and the `HUD` first; three helpers then hang the popup row, the hint and the loading
 * display under the same object and store references to them. The hint and the loading display
 * start inactive and wait for `Hint::Show` and `HUD::SetLoading`, while the popup row starts empty
 * and is filled by `PopupButtons::Initialize`.
 */
#include "player/hud/hud_template.h"

#include "engine/text/font.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "player/hud/hint.h"
#include "player/hud/hud.h"
#include "player/hud/popup_buttons.h"

namespace BookPlayer {
namespace {

// Warm, soft colours that read well for small children: cream paper, a honey bar and cocoa letters.
constexpr Color BACKDROP{1.0f, 0.973f, 0.91f, 0.92f};
constexpr Color LETTERS{0.36f, 0.22f, 0.13f};

constexpr Vec2 BAR_SIZE{1100, 96};
constexpr float BAR_ROUNDING = 46, FILL_ROUNDING = 38;
constexpr float HINT_ROUNDING = 60, HINT_PADDING = 56;
// Only the size at the start: `Hint::SetOptions` replaces it.
constexpr Vec2 HINT_SIZE{1200, 300};
// `Hint::SetOptions` keeps this minimum and replaces the maximum.
constexpr int HINT_MIN_FONT = 24, HINT_MAX_FONT = 90;
constexpr float ROW_MARGIN = 40, ROW_SPACING = 24;

// Returns the object, not its rectangle; callers reach that again through `Ui::RectOf`.
SceneObject& AddImage(SceneObject& parent, std::string name, const Ui::Sprite& sprite) {
    Ui::RectTransform& rect = Ui::AddRect(parent, std::move(name));
    rect.Object().AddComponent<Ui::Image>().SetSprite(sprite);
    return rect.Object();
}

/// A cream veil over the book with a rounded bar in the middle that fills from the left.
void BuildLoading(SceneObject& root, HUD& hud) {
    Ui::RectTransform& group = Ui::AddRect(root, "Loading").Stretch();
    group.Object().AddComponent<Ui::Image>().SetColor(BACKDROP);
    // The group sits on the veil, the bar's parent, so one alpha fades both.
    hud.loadingProgressHud = group.Object().AddComponent<Ui::CanvasGroup>();

    SceneObject& bar = AddImage(group.Object(), "Bar",
                                Ui::Sprite::Packaged("Interface/Player/bar_track", Ui::Padding::All(BAR_ROUNDING)));
    Ui::RectOf(bar).Place({0.5f, 0.5f}, {0, 0}, BAR_SIZE);
    Ui::RectTransform& area = Ui::AddRect(bar, "Fill Area").Stretch();
    SceneObject& fill = AddImage(area.Object(), "Fill",
                                 Ui::Sprite::Packaged("Interface/Player/bar_fill", Ui::Padding::All(FILL_ROUNDING)));
    auto& slider = bar.AddComponent<Ui::Slider>();
    // The bar only displays: its value comes from `HUD::SetLoadingProgress`, not from touches.
    slider.SetInteractable(false);
    slider.SetFillRect(&Ui::RectOf(fill));
    hud.loadingProgress = slider;
    // `HUD::FadeGroup` starts an inactive group from alpha 0, so the first showing fades in fully.
    group.Object().SetActive(false);
}

/// A row along the top left, where each popup of the page gets a button once it has its picture.
void BuildPopupButtons(SceneObject& root, HUD& hud) {
    Ui::RectTransform& row = Ui::AddRect(root, "PopupButtons");
    // Anchored along the whole top edge with its pivot at the top left; the negative y moves the
    // row down from that edge.
    row.SetPivot({0, 1}).Stretch({0, 1}, {1, 1}).SetAnchoredPosition({ROW_MARGIN, -ROW_MARGIN});
    // The anchors stretch the row only sideways, so its height has to be given.
    row.SetSize(Ui::VERTICAL, UI::PopupButtons::BUTTON_SIZE);
    auto& layout = row.Object().AddComponent<Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(ROW_SPACING);
    // Without forced expansion the buttons keep their own size and aren't spread over the row.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(TextAnchor::UpperLeft);
    hud.popupButtons = row.Object().AddComponent<UI::PopupButtons>();
}

/// A rounded card hanging from the top centre, which slides to the top or the bottom of the screen.
void BuildHint(SceneObject& root, HUD& hud, std::vector<const Font*> fonts) {
    SceneObject& box =
        AddImage(root, "Hint", Ui::Sprite::Packaged("Interface/Player/hint_box", Ui::Padding::All(HINT_ROUNDING)));
    // `Hint` counts on this anchor and pivot: an anchored y of -100 then puts the card's upper
    // edge 100 below the top of its parent.
    Ui::RectOf(box).Place({0.5f, 1}, {0, 0}, HINT_SIZE).SetPivot({0.5f, 1});
    SceneObject& border =
        AddImage(box, "Border", Ui::Sprite::Packaged("Interface/Player/hint_border", Ui::Padding::All(HINT_ROUNDING)));
    Ui::RectOf(border).Stretch();

    Ui::RectTransform& label = Ui::AddRect(box, "Text").Stretch(Ui::Padding::All(HINT_PADDING));
    auto& text = label.Object().AddComponent<Ui::Text>();
    text.SetColor(LETTERS);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetBestFit(HINT_MIN_FONT, HINT_MAX_FONT);
    text.SetRaycastTarget(false);

    auto& hint = box.AddComponent<Hint>();
    hint.text = text;
    hint.border = border;
    hint.fonts = std::move(fonts);
    // Reads `hint.fonts`, because `fonts` has just been moved from.
    if (!hint.fonts.empty()) text.SetFont(hint.fonts.front());
    // Touches pass through the hint. `Hint::Group` finds this same group; one that it had to add
    // itself would lack this setting.
    box.AddComponent<Ui::CanvasGroup>().SetBlocksRaycasts(false);
    // `Hint::Show` takes an inactive object as its cue to start from alpha 0.
    box.SetActive(false);
    hud.hint = hint;
}

}  // namespace

HUD& BuildHud(SceneObject& object, std::vector<const Font*> hintFonts) {
    auto& canvas = object.AddComponent<Ui::Canvas>();
    auto& hud = object.AddComponent<HUD>();
    hud.canvas = canvas;
    BuildPopupButtons(object, hud);
    BuildHint(object, hud, std::move(hintFonts));
    BuildLoading(object, hud);
    return hud;
}

}  // namespace BookPlayer
