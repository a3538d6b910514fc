/*
 * Exercises the external storage part of the settings popup against a scripted phone and the
 * stored preference. The fixture wires up a popup that has just the storage frame, with its switch
 * and two descriptions, and a cancel button. Tests that need a phone script its folders first,
 * then open the popup, let it settle, and read the switch, the descriptions and the height of the
 * window.
 */
#include "store/preferences.h"
#include "store/screens/screens_test.h"
#include "store/screens/settings/settings_popup.h"
#include "support/scripted_bridge.h"
#include "tween/widgets/slider_switch.h"

namespace {

using namespace BookStore;

// The window's height is that of the panel laid out by MakePopup. Without the frame, 160 - 40 =
// 120 pixels remain.
constexpr float WINDOW_HEIGHT = 160, FRAME_HEIGHT = 40;

/// The parents' page with only its storage area, on a device whose memory cards the test chooses.
class SettingsStorageTest : public ScreensTest {
protected:
    SettingsStorageTest() {
        preferences = root.AddChild("Preferences").AddComponent<Preferences>();
        // The panel doubles as the window that the popup resizes, so WindowHeight() reads the
        // result of the layout.
        popup.popup = Ui::RectOf(*popup.content);
        SceneObject& frame = Area(*popup.content, {0, 60, 200, FRAME_HEIGHT}, "Storage");
        popup.sdFrame = frame;
        auto& toggle = Box(frame, {10, 5, 60, 30}).AddComponent<SliderSwitch>();
        // The handle and the check mark have no size, since these tests read the state of the
        // switch and not where its parts lie.
        toggle.SetHandleRect(&Ui::RectOf(Area(toggle.Object(), {})));
        toggle.checkMark = Ui::RectOf(Area(toggle.Object(), {}));
        toggle.imgOn = Box(toggle.checkMark->Object(), {0, 0, 30, 30}).GetComponent<Ui::Image>();
        toggle.imgOff = Box(toggle.checkMark->Object(), {0, 0, 30, 30}).GetComponent<Ui::Image>();
        popup.useExternalStorageToggle = toggle;
        popup.sdDescriptionOn = Area(frame, {80, 0, 100, 20}, "On");
        popup.sdDescriptionOff = Area(frame, {80, 20, 100, 20}, "Off");
        popup.sdCancelButton = Button(*popup.content, {0, 120, 40, 40}, "Cancel",
                                      Bind(&popup, &SettingsPopup::CancelUseExternalStorageChange))
                                   .GetComponent<Ui::Button>();
        // Counts the notices, so that a test can tell one from several.
        popup.onCancelMoveToSD.Add(Unowned([this] { ++cancels; }));
    }

    /// An Android phone whose storage lists these folders.
    void OnAndroidWith(std::vector<std::string> folders) {
        ScriptedBridge& java = device.BecomeAndroid();
        java.Answer("android.os.Build$VERSION.SDK_INT", 30);
        std::vector<JavaObject> listed;
        // Each folder becomes a Java object of its own: with two folders, folder0 and folder1
        // answer with their paths, and getExternalFilesDirs lists both in that order.
        for (size_t i = 0; i < folders.size(); ++i) {
            const std::string name = "folder" + std::to_string(i);
            java.Answer(name + ".getAbsolutePath", folders[i]);
            listed.push_back(java.Object(name));
        }
        java.Answer("activity.getExternalFilesDirs", listed);
    }

    void Open() {
        popup.Show(Callback<>());
        Settle();
    }

    float WindowHeight() const { return popup.popup->GetRect().height; }

    Ref<Preferences> preferences;
    // Made before the constructor's body runs, which fills in its fields; `root` belongs to a base
    // class and exists by then.
    SettingsPopup& popup = MakePopup<SettingsPopup>();
    int cancels = 0;
};

// Both cases use the same popup, which is why it is hidden and settled before the next phone is
// scripted. The frame stays visible and the window at full height in either case; the second
// folder decides only whether the switch can be used.
TEST_F(SettingsStorageTest, OnlyAPhoneWithACardCanMoveItsBooks) {
    struct Case {
        std::vector<std::string> folders;
        bool usable;
    };
    for (const Case& each : {Case{{"/storage/phone"}, false}, Case{{"/storage/phone", "/storage/card"}, true}}) {
        // Names a failing case by its number of folders, 1 or 2.
        SCOPED_TRACE(each.folders.size());
        OnAndroidWith(each.folders);
        Open();
        EXPECT_TRUE(popup.sdFrame->ActiveSelf());
        EXPECT_EQ(popup.useExternalStorageToggle->Active(), each.usable);
        EXPECT_FLOAT_EQ(WindowHeight(), WINDOW_HEIGHT);
        popup.Hide(Callback<>());
        Settle();
    }
}

TEST_F(SettingsStorageTest, ElsewhereTheFrameIsGoneAndTheWindowShorterByIt) {
    Open();
    EXPECT_FALSE(popup.sdFrame->ActiveSelf());
    // The popup keeps its full height of 160 apart from the panel's present 120. The second
    // opening has to start from the former: shrinking the panel again from 120 would leave 80.
    EXPECT_FLOAT_EQ(popup.height, WINDOW_HEIGHT);
    EXPECT_FLOAT_EQ(WindowHeight(), WINDOW_HEIGHT - FRAME_HEIGHT);
    popup.Hide(Callback<>());
    Settle();
    Open();
    EXPECT_FLOAT_EQ(WindowHeight(), WINDOW_HEIGHT - FRAME_HEIGHT) << "it shrinks from its full height only";
}

TEST_F(SettingsStorageTest, TheSwitchAndItsWordsFollowTheStoredChoice) {
    OnAndroidWith({"/storage/phone", "/storage/card"});
    Open();
    EXPECT_FALSE(popup.useExternalStorageToggle->IsOn());
    EXPECT_FALSE(popup.sdDescriptionOn->ActiveSelf());
    EXPECT_TRUE(popup.sdDescriptionOff->ActiveSelf());
    // Calls the handler directly in place of a tap, so the switch has to follow the stored value
    // without having been touched.
    popup.UseExternalStorageChange(true);
    EXPECT_TRUE(Preferences::UseExternalStorage());
    EXPECT_TRUE(popup.useExternalStorageToggle->IsOn());
    EXPECT_TRUE(popup.sdDescriptionOn->ActiveSelf());
    EXPECT_FALSE(popup.sdDescriptionOff->ActiveSelf());
}

TEST_F(SettingsStorageTest, CancellingAMoveIsToldOnceAndABlockedWindowTakesNoTaps) {
    OnAndroidWith({"/storage/phone", "/storage/card"});
    Open();
    // MakePopup sets only the group that fades the screen; BlockWindow is observed through this
    // other one.
    popup.canvasGroup = popup.content->AddComponent<Ui::CanvasGroup>();
    TapObject("Cancel");
    Step(2);
    TapObject("Cancel");
    Step(2);
    // This goes round the button, which may refuse taps by now, so the count also shows that the
    // method itself does not give notice twice.
    popup.CancelUseExternalStorageChange();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(popup.sdCancelButton->Interactable());
    popup.BlockWindow(true);
    EXPECT_FALSE(popup.canvasGroup->Interactable());
    popup.BlockWindow(false);
    EXPECT_TRUE(popup.canvasGroup->Interactable());
}

}  // namespace
