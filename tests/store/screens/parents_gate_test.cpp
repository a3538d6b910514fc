/*
 * Solves the puzzle of the parents' gate through its number keys and records which of the two
 * callbacks runs. Open() shows the gate with both callbacks, Factors() reads the puzzle back from
 * the text on screen, and Type() presses the digits of an answer. Passing is known at the last
 * digit, but the callbacks are expected only after the gate has closed, so the tests settle before
 * they look at the outcome.
 */
#include <re2/re2.h>

#include "store/screens/popups/parents_gate_popup.h"
#include "store/screens/screens_test.h"

namespace {

using namespace BookStore;
using testing::ElementsAre;
using testing::IsEmpty;

class ParentsGateTest : public ScreensTest {
protected:
    ParentsGateTest() { gate.text = Area(*gate.content, {0, 100, 200, 40}).AddComponent<Ui::Text>(); }

    void Open() {
        gate.Show(Unowned([this] { outcome.push_back("passed"); }), Unowned([this] { outcome.push_back("failed"); }));
        Settle();
    }

    /// The two factors, as the puzzle line shows them.
    std::pair<int, int> Factors() const {
        int a = 0, b = 0;
        // The whole line has to match, such as "3 * 4 =" followed by the digits typed so far,
        // perhaps none, inside the colour tag.
        EXPECT_TRUE(RE2::FullMatch(gate.text->GetText(), R"((\d) \* (\d) =<color= #0099ff>\d*</color>)", &a, &b))
            << gate.text->GetText();
        return {a, b};
    }

    void Type(int number) {
        // Presses from the left, so 12 is typed as 1 and then 2.
        for (const char digit : std::to_string(number)) gate.PressedNumber(digit - '0');
    }

    ParentsGatePopup& gate = MakePopup<ParentsGatePopup>();
    std::vector<std::string> outcome;
};

TEST_F(ParentsGateTest, TheRightProductPassesOnceTheGateHasClosed) {
    Open();
    const auto [a, b] = Factors();
    EXPECT_GE(std::min(a, b), 2);
    EXPECT_LE(std::max(a, b), 5);
    Type(a * b);
    EXPECT_TRUE(gate.isPassed);
    // The answer is accepted already, but the callback waits for the closing animation.
    EXPECT_THAT(outcome, IsEmpty());
    Settle();
    EXPECT_THAT(outcome, ElementsAre("passed"));
    EXPECT_FALSE(gate.Object().ActiveSelf());
    EXPECT_EQ(device.Analytics().size(), 0u) << "reporting is off until the store turns it on";
}

TEST_F(ParentsGateTest, AWrongAnswerOfFullLengthNeverStaysOnScreen) {
    Open();
    for (int round = 0; round < 10; ++round) {
        // Read afresh in every round, so the test holds even if a wrong answer brings a new
        // puzzle.
        const auto [a, b] = Factors();
        const int wrong = a * b == 11 ? 12 : 11;
        Type(wrong);
        EXPECT_EQ(gate.result, "");
        EXPECT_FALSE(gate.isPassed);
    }
    gate.PressedNumber(1);
    EXPECT_EQ(gate.result, "1");
    // Takes the one digit back; the second call shows that an empty result may be cleared too.
    gate.Clear();
    EXPECT_EQ(gate.result, "");
    gate.Clear();
    EXPECT_EQ(gate.result, "");
}

TEST_F(ParentsGateTest, ClosingUnansweredRunsOnlyTheFailure) {
    Open();
    gate.Hide();
    Settle();
    EXPECT_THAT(outcome, ElementsAre("failed"));
    // Both callbacks are dropped after the close, so neither can run again later.
    EXPECT_FALSE(gate.onFail);
    EXPECT_FALSE(gate.onSuccess);
}

TEST_F(ParentsGateTest, SpelledDigitsAreTypedOneByOneAndErasedWithTheirBlanks) {
    // The kind of puzzle has to be chosen before Open(), which makes the puzzle.
    gate.inputType = ParentsGateType::Numeric;
    gate.text1 = Area(*gate.content, {0, 60, 200, 40}).AddComponent<Ui::Text>();
    Open();
    EXPECT_EQ(gate.expression, "{0}");
    EXPECT_THAT(gate.text1->GetText(), testing::MatchesRegex("[a-z]+, [a-z]+, [a-z]+"));
    const std::string answer = gate.answer;
    // The answer has digits at 0, 2 and 4 with blanks between them. For "4 7 2", two presses give
    // "4 7 ", with the blank for the next digit already added.
    gate.PressedNumber(answer[0] - '0');
    gate.PressedNumber(answer[2] - '0');
    EXPECT_EQ(gate.result, answer.substr(0, 3) + " ");
    // Removes the last digit together with the blank behind it: "4 7 " becomes "4 ".
    gate.Clear();
    EXPECT_EQ(gate.result, answer.substr(0, 2));
    gate.PressedNumber(answer[2] - '0');
    gate.PressedNumber(answer[4] - '0');
    EXPECT_TRUE(gate.isPassed);
    Settle();
    EXPECT_THAT(outcome, ElementsAre("passed"));
}

}  // namespace
