/*
 * Styles and sizes a hint, slides it in and out and fades it. `Show` and `Hide` both stop the
 * running tweens before they start a slide and a fade of their own. A timed hint runs as a chain:
 * the fade-in ends, a delay starts, the delay calls `Hide`, and the end of the fade-out makes the
 * object inactive. `SetOptions` belongs before `Show`, because a bottom hint's resting place
 * depends on `height`.
 */
#include "player/hud/hint.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "tween/tween.h"

namespace BookPlayer {
namespace {

// The hint's places, in units of a canvas 1536 high, for a rectangle anchored and pivoted at the top centre.
constexpr float TOP_START = 1250, TOP_SHOWN = -100, TOP_GONE = 150;
constexpr float BOTTOM_START = -1600, BOTTOM_SHOWN = -1436, BOTTOM_GONE = -2000;
// Authored font sizes are for a smaller screen than the canvas.
constexpr float FONT_SCALE = 2.25f;
constexpr float WIDE_SCREEN = 16.0f / 9.0f;
constexpr int DEFAULT_WIDTH = 100, DEFAULT_HEIGHT = 20;

// Font names are plain ASCII.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

void Hint::SetOptions(int widthShare, int heightShare, Color32 color, std::string_view font, int fontSize,
                      bool hasBorder) {
    widthShare = std::clamp(widthShare, 0, 100);
    heightShare = std::clamp(heightShare, 0, 100);
    if (text) {
        // An authored size of 40 becomes 90, which is also the upper limit of the best fit; the
        // lower limit stays as it was.
        const float size = std::round(static_cast<float>(fontSize) * FONT_SCALE);
        text->SetColor(color);
        text->SetFontSize(size);
        text->SetBestFit(text->Settings().minSize, ToInt(size));
        if (!font.empty()) {
            const auto named = std::ranges::find_if(
                fonts, [font](const Font* each) { return each && EqualsIgnoringCase(each->Name(), font); });
            // An unknown name clears the font, so that the fallback below takes over. An empty
            // name keeps the current font.
            text->SetFont(named == fonts.end() ? nullptr : *named);
        }
        if (!text->GetFont() && !fonts.empty()) text->SetFont(fonts.front());
    }
    if (border) border->SetActive(hasBorder);

    const float parentHeight = ParentHeight();
    // Shares count double, and 0 picks the default. For a parent 1536 high, a width share of 50
    // gives about 2731, the full width of a 16:9 screen, and a height share of 20 gives 614.4. The
    // parent's real width plays no part.
    width = (widthShare == 0 ? DEFAULT_WIDTH : 2.0f * widthShare) / 100 * parentHeight * WIDE_SCREEN;
    height = (heightShare == 0 ? DEFAULT_HEIGHT : 2.0f * heightShare) / 100 * parentHeight;
    Ui::RectOf(Object()).SetSize({width, height});
}

void Hint::Show(Position at, std::string_view message, float seconds, Callback<> hidden) {
    // The hint being replaced gets its callback before its text and place change.
    Take(onHide)();
    position = at;
    if (text) text->SetText(message);
    onHide = std::move(hidden);

    // A delay or fade-out left from the previous hint would otherwise hide this one.
    Tween::Stop(this);
    if (!Object().ActiveSelf()) {
        // Only a hint that was inactive starts from transparent; one still in view fades on from
        // its present alpha.
        Group().SetAlpha(0);
        Object().SetActive(true);
    }
    if (position == Position::Top) {
        Slide(TOP_START, TOP_SHOWN);
    } else {
        // The pivot is at the top, so the height is added to keep the lower edge in place. A hint
        // 300 high rests at -1136, with its lower edge at -1436, 100 above the bottom of the
        // canvas.
        Slide(BOTTOM_START, height + BOTTOM_SHOWN);
    }
    Fade(1, FADE_IN_TIME, Bind(this, [this, seconds] {
             // The time counts from the end of the fade-in, so 5 seconds end 5.25 seconds after
             // the call.
             if (seconds > 0) Tween::Delay(seconds, Bind(this, &Hint::Hide)).Start(this);
         }));
}

void Hint::Hide() {
    // The callback runs as the hint starts to leave, ahead of the slide and the fade.
    Take(onHide)();
    Tween::Stop(this);
    const bool top = position == Position::Top;
    Tween::Move(this, SLIDE_TIME)
        .ToY(top ? TOP_GONE : BOTTOM_GONE)
        .Anchored()
        .Ease(Tween::EaseType::easeOutQuart)
        .Start();
    // The fade takes 0.1 seconds against the slide's 0.5, so the hint vanishes while still on its
    // way out.
    Fade(0, FADE_OUT_TIME, Bind(this, [this] { Object().SetActive(false); }));
}

void Hint::ShowTop() {
    Preview(Position::Top);
}

void Hint::ShowBottom() {
    Preview(Position::Bottom);
}

void Hint::HideHint() {
    Tween::Delay(PREVIEW_DELAY, Bind(this, &Hint::Hide)).Start(this);
}

Ui::CanvasGroup& Hint::Group() const {
    return Object().GetOrAddComponent<Ui::CanvasGroup>();
}

void Hint::Slide(float fromY, float toY) {
    Ui::RectOf(Object()).SetAnchoredPosition({0, fromY});
    Tween::Move(this, SLIDE_TIME).ToY(toY).Anchored().Ease(Tween::EaseType::easeOutQuart).Start();
}

void Hint::Fade(float to, float seconds, Callback<> onComplete) {
    Ui::CanvasGroup& group = Group();
    Tween::Value(seconds)
        .From(group.Alpha())
        .To(to)
        .OnUpdate(Bind(&group, [&group](float alpha) { group.SetAlpha(alpha); }))
        .OnComplete(std::move(onComplete))
        .Start(this);
}

// The hint is sized against the rectangle that holds it, which is the height of the screen in a HUD.
float Hint::ParentHeight() const {
    const SceneObject* parent = Object().Parent();
    const auto* rect = parent ? parent->GetComponent<Ui::RectTransform>() : nullptr;
    return rect ? rect->Size().y : Ui::Canvas::REFERENCE_SHORT_SIDE;
}

void Hint::Preview(Position at) {
    Tween::Delay(PREVIEW_DELAY, Bind(this,
                                     [this, at] {
                                         // Must precede `Show`, which reads the height set here.
                                         SetOptions(50, 20, Color32{0, 0, 255, 255}, {}, 40, true);
                                         Show(at, "Text", PREVIEW_TIME);
                                     }))
        .Start(this);
}

}  // namespace BookPlayer
