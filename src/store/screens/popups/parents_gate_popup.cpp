/*
 * Sets a puzzle, collects the typed answer and closes itself when that is right. Each key goes
 * through UpdateText, which redraws the line, compares the answer and either closes, waits for
 * more or has Refresh make a new puzzle. A solved gate hands the success action to Hide as its
 * completion; otherwise Hide ends with the failure action. isPassed tells the two apart.
 */
#include "store/screens/popups/parents_gate_popup.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/io/localization.h"
#include "foundation/scene/scenelet_extensions.h"
#include "store/analytics.h"
#include "store/common.h"
#include "store/preferences.h"

namespace BookStore {
namespace {

constexpr int SMALLEST_FACTOR = 2, LARGEST_FACTOR = 5;
constexpr size_t PRODUCT_LIMIT = 2, DIGITS_LIMIT = 5;
constexpr float KEY_VOLUME = 0.5f;

std::string Replaced(std::string_view format, std::string_view typed) {
    std::string line(format);
    // The search goes on behind the inserted text, so that text is not itself searched for a slot.
    for (size_t at = line.find("{0}"); at != line.npos; at = line.find("{0}", at + typed.size())) {
        line.replace(at, 3, typed);
    }
    return line;
}

}  // namespace

void ParentsGatePopup::Show(Callback<> success, Callback<> fail) {
    onFail = std::move(fail);
    isPassed = false;
    Show(std::move(success));
}

void ParentsGatePopup::Show(Callback<> success) {
    onSuccess = std::move(success);
    // The window is still inactive on a first opening, so Refresh makes the puzzle without a key
    // sound.
    Refresh();
    BasePopup::Show(Callback<>());
}

void ParentsGatePopup::Hide(Callback<> onComplete) {
    // A solved gate has already passed its own copy in as onComplete, so clearing the member does
    // not lose it.
    onSuccess = nullptr;
    BasePopup::Hide(Bind(this, [this, onComplete] {
        onComplete();
        // Taken even when the gate was passed, so that it cannot run at a later close.
        Callback<> fail = Take(onFail);
        if (!isPassed) fail();
    }));
}

void ParentsGatePopup::PressedNumber(int value) {
    result += std::to_string(value);
    if (inputType == ParentsGateType::Numeric) result += ' ';
    UpdateText();
    PlayKeySound();
}

void ParentsGatePopup::Clear() {
    if (inputType == ParentsGateType::Mathematic && !result.empty()) {
        result.pop_back();
    } else if (result.size() >= 2) {
        // Each numeric key added a digit and a space, so both go: "4 7 " becomes "4 ".
        result.resize(result.size() - 2);
    } else {
        return;
    }
    UpdateText();
    if (Object().ActiveInHierarchy()) PlayKeySound();
}

void ParentsGatePopup::Refresh() {
    inputType == ParentsGateType::Mathematic ? MakeProduct() : MakeDigits();
    UpdateText();
    if (Object().ActiveInHierarchy()) PlayKeySound();
}

void ParentsGatePopup::UpdateText() {
    if (text) text->SetText(Replaced(expression, result));
    if (Typed() == answer) {
        // Set before the close, whose completion reads it to decide on the failure action.
        isPassed = true;
        Hide(onSuccess);
        Analytics::ReportEvent("parent_gate_passed");
    } else if (result.size() >= LengthLimit()) {
        // A full but wrong answer brings a new puzzle: 15 for 3 * 4 fills both places. In numeric
        // mode two digits with their spaces make 4 characters, still under 5, and the third makes
        // 6.
        Refresh();
    }
}

void ParentsGatePopup::MakeProduct() {
    const int a = Random::Int(SMALLEST_FACTOR, LARGEST_FACTOR + 1);
    const int b = Random::Int(SMALLEST_FACTOR, LARGEST_FACTOR + 1);
    result.clear();
    // The doubled braces come out as {0}, the slot that Replaced fills with the typed text at
    // every key.
    expression =
        fmt::format("{1}{0}{2}{0}{3}{0}=<color={0}{4}>{{0}}</color>", space, a, multiplaySymbol, b, answerColor);
    answer = std::to_string(a * b);
}

void ParentsGatePopup::MakeDigits() {
    int digits[3];
    for (int& digit : digits) digit = Random::Int(0, 10);
    result.clear();
    const auto word = [](int digit) { return Translate(std::to_string(digit)); };
    if (text1) {
        text1->SetText(fmt::format("{1},{0}{2},{0}{3}", space, word(digits[0]), word(digits[1]), word(digits[2])));
    }
    // Single spaces between the digits match the typed text once its last space is trimmed: "4 7 2
    // " is compared as "4 7 2".
    answer = fmt::format("{} {} {}", digits[0], digits[1], digits[2]);
    expression = "{0}";
}

void ParentsGatePopup::PlayKeySound() {
    SceneletExtensions::PlaySound(*this, digitsSound, Preferences::SoundFXVolume() * KEY_VOLUME);
}

std::string ParentsGatePopup::Typed() const {
    return inputType == ParentsGateType::Mathematic ? result : Common::Trimmed(result);
}

size_t ParentsGatePopup::LengthLimit() const {
    return inputType == ParentsGateType::Mathematic ? PRODUCT_LIMIT : DIGITS_LIMIT;
}

}  // namespace BookStore
