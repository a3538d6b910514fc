#pragma once

#include "engine/ui/graphics/text.h"
#include "store/screens/popups/base_popup.h"

namespace BookStore {

enum class ParentsGateType {
    Numeric = 0,     ///< Three digits spelled out, to be typed as digits.
    Mathematic = 1,  ///< The product of two small numbers.
};

/// A puzzle that a young child cannot answer, in front of whatever leads out of the child's world. A right answer
/// closes it and runs the caller's success action; closing it unanswered runs the failure action instead.
class ParentsGatePopup final : public BasePopup {
public:
    using BasePopup::Hide;
    using BasePopup::Show;

    // Set by the scene.
    Ref<Ui::Text> text, text1;
    ParentsGateType inputType = ParentsGateType::Mathematic;
    std::shared_ptr<AudioClip> digitsSound;
    std::string answerColor = "#0099ff", multiplaySymbol = "*", space = " ";

    Callback<> onSuccess, onFail;
    /// The puzzle line, with {0} for what has been typed.
    std::string expression;
    std::string result, answer;
    bool isPassed = false;

    void Show(Callback<> onSuccess, Callback<> onFail);
    /// Opens with a fresh puzzle.
    void Show(Callback<> onSuccess) override;
    /// Runs `onComplete` after the close, and then `onFail` unless the puzzle was solved.
    void Hide(Callback<> onComplete) override;

    /// The digit keys.
    void PressedNumber(int value);
    /// The erase key.
    void Clear();
    void Refresh();
    void UpdateText();

private:
    void MakeProduct();
    void MakeDigits();
    void PlayKeySound();
    /// The answer as it is compared, and how long it may grow before a wrong one is replaced.
    std::string Typed() const;
    size_t LengthLimit() const;
};

}  // namespace BookStore
