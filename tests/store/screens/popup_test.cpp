/*
 * Opens, closes and answers the popups of the store, and checks when their callbacks run in
 * relation to the animations. What runs is written to lists, so both the order and any repetition
 * show. A rule shared by these tests is that an answer is acted on only after the popup has
 * closed, and that callbacks are forgotten once they are used or replaced. Settle() lets an
 * animation finish, while short runs look into the middle of one.
 */
#include "engine/ui/controls/input_field.h"
#include "store/screens/popups/alert_feedback_popup.h"
#include "store/screens/popups/alert_popup.h"
#include "store/screens/screens_test.h"

namespace {

using namespace BookStore;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public ScreensTest {
protected:
    // Two popups, so that the order in the list of showing popups can be told.
    AlertPopup& popup = MakePopup<AlertPopup>("First");
    AlertPopup& other = MakePopup<AlertPopup>("Second");
    std::vector<std::string> happened;

    Callback<> Note(std::string what) {
        // The name is copied into the callback, because the parameter is gone by the time it runs.
        return Unowned([this, what] { happened.push_back(what); });
    }
    static std::vector<BasePopup*> Showing() {
        std::vector<BasePopup*> popups;
        // Plain pointers let the matchers compare the popups by their address.
        for (const Ref<BasePopup>& each : BasePopup::ShowingPopups()) popups.push_back(each);
        return popups;
    }
};

TEST_F(PopupTest, OpensFromBelowTheScreenWithThePointerOffUntilItHasSettled) {
    popup.Show(Note("opened"));
    EXPECT_TRUE(popup.Object().ActiveSelf());
    // The content starts 2048 units below its place and rises to zero, while the background fades
    // in.
    EXPECT_EQ(popup.content->LocalPosition(), Vec3(0, -2048, 0));
    EXPECT_EQ(popup.fadeScreen->Alpha(), 0);
    EXPECT_FALSE(InputOn());
    Run(0.2s);
    // Part of the way through, the background is already more than half opaque, but input stays
    // off until the content has come to rest.
    EXPECT_GT(popup.fadeScreen->Alpha(), 0.5f);
    EXPECT_FALSE(InputOn());
    Settle();
    EXPECT_EQ(popup.content->LocalPosition(), Vec3());
    EXPECT_EQ(popup.fadeScreen->Alpha(), 1);
    EXPECT_TRUE(InputOn());
    EXPECT_THAT(happened, ElementsAre("opened"));
    EXPECT_THAT(Showing(), ElementsAre(&popup));
}

TEST_F(PopupTest, AShowWhileClosingTurnsBackFromWhereItIs) {
    popup.Show(nullptr);
    Settle();
    popup.Hide(nullptr);
    Run(0.15s);
    // Remembers how far the content has sunk after 0.15 s of closing.
    const float y = popup.content->LocalPosition().y;
    EXPECT_LT(y, -100);
    popup.Show(nullptr);
    Step();
    // The new opening starts from that height. A restart from -2048 would make the content jump.
    EXPECT_NEAR(popup.content->LocalPosition().y, y, 1);
    Settle();
    EXPECT_TRUE(popup.Object().ActiveSelf());
    EXPECT_EQ(popup.content->LocalPosition(), Vec3());
}

TEST_F(PopupTest, APopupShownTwiceLeavesTheListAtItsFirstClose) {
    popup.Show(nullptr);
    other.Show(nullptr);
    popup.Show(nullptr);
    Settle();
    // The second Show() moves the popup behind the other one instead of listing it twice, which is
    // why a single Hide() is enough to take it off the list.
    EXPECT_THAT(Showing(), ElementsAre(&other, &popup));
    popup.Hide();
    Settle();
    EXPECT_THAT(Showing(), ElementsAre(&other));
    EXPECT_FALSE(popup.Object().ActiveSelf());
}

TEST_F(PopupTest, ClosingAClosedPopupDoesNothingAndKeepsItsCloseAction) {
    popup.onClose = Note("closed");
    // Nothing is open, so neither this callback nor onClose may run, and onClose has to be kept
    // for the next real close.
    popup.Hide(Note("hidden"));
    Settle();
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_TRUE(popup.onClose);

    popup.Show(nullptr);
    Settle();
    popup.Hide(Note("hidden"));
    Run(0.2s);
    EXPECT_FALSE(InputOn());
    Settle();
    // The callback given to Hide() runs before onClose.
    EXPECT_THAT(happened, ElementsAre("hidden", "closed"));
    EXPECT_TRUE(InputOn());
    popup.Show(nullptr);
    Settle();
    popup.Hide(nullptr);
    Settle();
    // onClose served the first close only; this second one adds nothing to the list.
    EXPECT_THAT(happened, ElementsAre("hidden", "closed"));
}

TEST_F(PopupTest, AnAlertTranslatesItsTermsAndRunsItsButtonActionAfterTheClose) {
    popup.titleText = Area(*popup.content, {0, 100, 200, 60}).AddComponent<Ui::Text>();
    popup.messageText = Area(*popup.content, {0, 40, 200, 60}).AddComponent<Ui::Text>();
    popup.image = Area(*popup.content, {0, 0, 10, 10});
    popup.Show("missing term", "another", "", Note("button"), false);
    Settle();
    // A term without a translation is shown as it is.
    EXPECT_EQ(popup.titleText->GetText(), "missing term");
    EXPECT_FALSE(popup.image->ActiveSelf());
    popup.OnButton();
    // Pressing the button only starts the close; its action follows when the popup is gone.
    EXPECT_THAT(happened, IsEmpty());
    Settle();
    EXPECT_THAT(happened, ElementsAre("button"));
    // Shown without an action this time, so the button must not repeat the one from the call
    // before.
    popup.Show("a", "b", "c");
    Settle();
    popup.OnButton();
    Settle();
    EXPECT_THAT(happened, ElementsAre("button"));
}

class QuestionTest : public ScreensTest {
protected:
    AlertQuestionPopup& question = MakePopup<AlertQuestionPopup>();
    std::vector<std::string> answers;
};

TEST_F(QuestionTest, AStarRatingArrivesAfterTheCloseAndForgetsTheOtherAnswers) {
    question.onOk = Unowned([this] { answers.push_back("ok"); });
    // A question about stars clears the answers left from other kinds of question, such as the
    // onOk set above.
    question.Show("rate", "stars", Unowned([this](int stars) { answers.push_back(std::to_string(stars)); }));
    Settle();
    EXPECT_FALSE(question.onOk);
    question.OnRate(4);
    // The popup is still closing after 0.2 s, so the rating has been taken but not yet passed on.
    Run(0.2s);
    EXPECT_THAT(answers, IsEmpty());
    Settle();
    EXPECT_THAT(answers, ElementsAre("4"));
    EXPECT_FALSE(question.onRate);
}

TEST_F(QuestionTest, EmptyTermsLeaveTheLabelsAndAnAnswerMayAskAgain) {
    question.okButtonText = Area(*question.content, {0, 0, 100, 40}).AddComponent<Ui::Text>();
    question.okButtonText->SetText("Yes");
    // The first answer shows the same popup again from within its own callback. This works only if
    // the popup lets go of the old answer before running it, as otherwise the new one would be
    // lost.
    question.Show("", "", "", "", Unowned([this] {
                      answers.push_back("first");
                      question.Show("", "", "", "", Unowned([this] { answers.push_back("second"); }), nullptr);
                  }),
                  nullptr);
    Settle();
    question.OnOkButton();
    // Long enough for the first question to close and for the second to open.
    Settle();
    EXPECT_EQ(question.okButtonText->GetText(), "Yes");
    question.OnOkButton();
    Settle();
    EXPECT_THAT(answers, ElementsAre("first", "second"));
}

class FeedbackTest : public ScreensTest {
protected:
    FeedbackTest() {
        SceneObject& panel = *form.content;
        form.nameField = Field(panel, "Name");
        form.emailField = Field(panel, "Email");
        form.messageField = Field(panel, "Message");
        // The message has to accept line breaks, which one of the tests puts into it.
        form.messageField->SetMultiline(true);
        form.nameBorder = Area(panel, {}, "NameBorder");
        form.emailBorder = Area(panel, {}, "EmailBorder");
        form.messageBorder = Area(panel, {}, "MessageBorder");
    }

    static Ui::InputField& Field(SceneObject& parent, std::string name) {
        SceneObject& field = Box(parent, {0, 0, 200, 30});
        field.SetName(std::move(name));
        auto& input = field.AddComponent<Ui::InputField>();
        input.SetTextComponent(Area(Area(field, {0, 0, 200, 30}), {0, 0, 200, 30}).AddComponent<Ui::Text>());
        return input;
    }

    // The marks in the order name, email, message; true means that the field is marked as wrong.
    std::vector<bool> Borders() const {
        return {form.nameBorder->ActiveSelf(), form.emailBorder->ActiveSelf(), form.messageBorder->ActiveSelf()};
    }

    AlertFeedbackPopup& form = MakePopup<AlertFeedbackPopup>();
    std::vector<Table> sent;
    int closed = 0;
};

TEST_F(FeedbackTest, OnlyTheWrongFieldsAreMarkedAndNothingIsSent) {
    form.Show("", "", Unowned([this](const Table& review) { sent.push_back(review); }), Unowned([this] { ++closed; }));
    Settle();
    form.nameField->SetText("Ann");
    form.emailField->SetText("ann@example.com");
    // Name and email are good and the message is still empty, so only the third border lights up
    // and the form stays open.
    form.OnSend();
    Settle();
    EXPECT_THAT(Borders(), ElementsAre(false, false, true));
    EXPECT_TRUE(form.Object().ActiveSelf());
    // An address with nothing behind the @ is refused, so the email is marked along with the
    // message.
    form.emailField->SetText("ann@");
    form.OnSend();
    EXPECT_THAT(Borders(), ElementsAre(false, true, true));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(FeedbackTest, AReviewIsSentWithTabsForItsLineBreaksAndSkipsTheCloseAction) {
    form.Show("", "", Unowned([this](const Table& review) { sent.push_back(review); }), Unowned([this] { ++closed; }));
    Settle();
    form.nameField->SetText("Ann");
    form.emailField->SetText("ann@example.com");
    form.messageField->SetText("Lovely\nbooks");
    form.OnSend();
    // As with the other popups, the review is handed over only after the close.
    EXPECT_THAT(sent, IsEmpty());
    Settle();
    ASSERT_EQ(sent.size(), 1u);
    // The line break typed into the message arrives as a tab.
    EXPECT_EQ(sent[0].Get("review", ""), "Lovely\tbooks");
    EXPECT_EQ(sent[0].Get("email", ""), "ann@example.com");
    // Sending takes the place of the close action, so a form that was sent does not count as
    // dismissed.
    EXPECT_EQ(closed, 0);
}

}  // namespace
