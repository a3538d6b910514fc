/*
 * Drives the store's settings page by taps on the real scenes and checks what follows in the
 * stored preferences, the opened addresses, the analytics, the sounds and the files on disk. A
 * test gets to the page with `OpenSettings`, which loads a scene and answers the parental gate, or
 * opens the scene alone where it needs no page. Object paths on the page start with `PANEL`.
 * Popups, downloads and file moves take time, so the engine is run between an action and the check
 * that depends on its end.
 */
#include <filesystem>
#include <functional>

#include "app/identity.h"
#include "engine/audio/audio_source.h"
#include "engine/io/files.h"
#include "engine/io/localization.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/raw_image.h"
#include "store/analytics.h"
#include "store/content/assets_manager.h"
#include "store/preferences.h"
#include "store/screens/account/account_popup.h"
#include "store/screens/settings/languages_popup.h"
#include "store/screens/settings/settings_popup.h"
#include "store_test.h"

namespace {

using testing::Contains;
using testing::Not;

/// How many sounds of the store's buttons, their click or the gate's key, are playing anywhere.
int ButtonSoundsPlaying() {
    // Clips are compared by pointer below, so a source counts only if it holds the very clip that
    // `Packaged` returns for the name.
    const std::shared_ptr<AudioClip> click = AudioClip::Packaged("click"), key = AudioClip::Packaged("key");
    int count = 0;
    // A `std::function` captured by reference, because a lambda held in `auto` cannot call itself
    // by name.
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const auto* source = dynamic_cast<const AudioSource*>(&object.ComponentAt(i));
            // The cast gives null for any other component, so the null check has to come first.
            // The whole condition then adds 0 or 1.
            count += source && source->IsPlaying() && (source->Clip() == click || source->Clip() == key);
        }
        for (const SceneObject* child : object.Children()) visit(*child);
    };
    visit(Service<Scenes>().World());
    return count;
}

class StoreSettingsTest : public StoreTest {
protected:
    /// Taps a volume slider at a share of its length, which is 820 units.
    void TapSlider(std::string_view path, float share) {
        constexpr float PIXELS_LONG = 820 / 2.0f;
        // The tap is offset from the slider's centre: with 410 pixels, a share of 0.25 lands 102.5
        // pixels to the left and 0.75 as far to the right. A share outside 0 to 1 would miss the
        // slider.
        Tap(Ui::ScreenCenterOf(*FindObject(path)) + Vec2((share - 0.5f) * PIXELS_LONG, 0));
        Run(0.1s);
    }

    static constexpr const char* PANEL = "SettingsPopup/Panel/";
};

TEST_F(StoreSettingsTest, TheVolumesAndThePictureFormatAreKeptAsTheyAreSet) {
    OpenSettings();
    TapSlider(std::string(PANEL) + "music/Slider", 0.25f);
    TapSlider(std::string(PANEL) + "sounds/Slider", 0.75f);
    // The tolerance of 0.05 is 20.5 of the slider's 410 pixels, room enough for the tap not
    // matching the value exactly.
    EXPECT_NEAR(BookStore::Preferences::MusicVolume(), 0.25f, 0.05f);
    EXPECT_NEAR(BookStore::Preferences::SoundFXVolume(), 0.75f, 0.05f);
    // Read before the tap, so the check is that the switch flips the setting, whatever it was at
    // the start.
    const bool webp = BookStore::Preferences::IsWebpSupport();
    TapAndSettle(std::string(PANEL) + "webp_images/Switch");
    EXPECT_EQ(BookStore::Preferences::IsWebpSupport(), !webp);

    // The music volume is changed by code while the page is hidden, so the slider's 0.5 afterwards
    // proves that it follows the stored value and not the last tap on it.
    Hub()->settingsPopup->Hide(Callback<>());
    Run(0.6s);
    Hub()->preferences->SetMusicVolume(0.5f);
    Hub()->settingsPopup->Show(Callback<>());
    Run(0.6s);
    EXPECT_FLOAT_EQ(Hub()->settingsPopup->musicSlider->Value(), 0.5f) << "the page shows what is stored";
    EXPECT_NEAR(Hub()->settingsPopup->sfxSlider->Value(), 0.75f, 0.05f);
}

TEST_F(StoreSettingsTest, OnTheDesktopThereIsNoStorageSwitchAndTheWindowIsShorterForIt) {
    OpenSettings();
    const auto& popup = *Hub()->settingsPopup;
    EXPECT_FALSE(Shows(std::string(PANEL) + "Storage"));
    const float frame = Ui::RectOf(*popup.sdFrame).GetRect().height;
    // Without this check a frame of no height would let the next line pass for a window that never
    // shrank.
    EXPECT_GT(frame, 0);
    EXPECT_FLOAT_EQ(popup.popup->GetRect().height, popup.height - frame);
}

TEST_F(StoreSettingsTest, ThePrivacyPageOpensAndRatingClosesThePage) {
    // The spaces around the address are part of the test: the address expected to be opened has
    // none.
    Service<Configuration>().privacyUrl = " https://example.com/privacy ";
    OpenSettings();
    BookStore::Analytics::SetReportEnabled(true);
    TapAndSettle(std::string(PANEL) + "Privacy");
    EXPECT_THAT(device.openedUrls, Contains("https://example.com/privacy"));
    TapAndSettle(std::string(PANEL) + "Rate");
    EXPECT_TRUE(BookStore::Preferences::RateUs());
    EXPECT_FALSE(Shows("SettingsPopup"));
    // `HasSubstr` minds capitals, and the two events differ in theirs: `Tap_` here, `tap_` for the
    // privacy page.
    EXPECT_THAT(device.Analytics(), Contains(testing::HasSubstr("Tap_settings_rate")));
    EXPECT_THAT(device.Analytics(), Contains(testing::HasSubstr("tap_settings_privacy")));
}

TEST_F(StoreSettingsTest, EachButtonOfThePageAndOfItsGateSoundsOnce) {
    Open("store");
    TapAndSettle("Menu/Settings");
    // Picks a key that is wrong as the first digit: 2 if the answer starts with 1, otherwise 1.
    // This tap can therefore never begin the right answer.
    TapObject("ParentsGate/Panel/Keypad/Key" + std::string(1, Hub()->parentsGatePopup->answer[0] == '1' ? '2' : '1'));
    EXPECT_EQ(ButtonSoundsPlaying(), 1) << "a key of the gate";
    // The sound has to end before the next tap, or the next count would include it and come to 2.
    Run(0.6s);
    TapObject("ParentsGate/Panel/Keypad/Erase");
    EXPECT_EQ(ButtonSoundsPlaying(), 1) << "the gate's erase key";
    Run(0.6s);
    // The answer is typed from its first digit, so nothing of the wrong key may be left in the
    // gate by now.
    AnswerTheGate();
    for (const char* button : {"account/Forms/SignIn", "account/Forms/SignUp", "Rate"}) {
        SCOPED_TRACE(button);
        // A button may have closed the page, as `Rate` does, and then the way back leads through
        // the menu and the gate again.
        if (!Shows("SettingsPopup")) ShowSettings();
        // Removes the account popup that the button before may have opened, so that it cannot
        // cover the next one. The wait also lets earlier sounds end before the count.
        Hub()->accountPopup->Hide(Callback<>());
        Run(0.6s);
        TapObject(std::string(PANEL) + button);
        EXPECT_EQ(ButtonSoundsPlaying(), 1);
        Run(0.6s);
    }
}

TEST_F(StoreSettingsTest, TheCataloguesLinksOpenTheirPagesFromThePage) {
    OpenSettings();
    BookStore::Analytics::SetReportEnabled(true);
    const std::string link = std::string(PANEL) + "links/Buttons/owls-club";
    ASSERT_TRUE(Shows(link));
    EXPECT_THAT(VisibleTexts(), Contains("Owls' club"));
    TapAndSettle(link);
    // The sample store ends a link's address with its language, so the `en` shows that the English
    // link was taken.
    EXPECT_THAT(device.openedUrls, Contains("https://example.com/owls-club/en"));
    EXPECT_THAT(device.Analytics(), Contains(testing::HasSubstr("tap_settings_owls-club")));
    EXPECT_FALSE(Shows("SettingsPopup"));

    // The link has closed the page, so the language changes while it is hidden, and `ShowSettings`
    // has to pass the gate once more.
    Hub()->preferences->SetLanguage("ru");
    ShowSettings();
    EXPECT_THAT(VisibleTexts(), Contains("Клуб сов"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Owls' club")));
}

TEST_F(StoreSettingsTest, ChangingTheStorageMovesTheBooksAndAFailedMoveTakesTheChoiceBack) {
    // Set before the scene loads, so that the store has two storage places to choose from when it
    // starts.
    device.folders.storageRoots = {device.home.Path("phone"), device.home.Path("card")};
    Open("store");
    const auto& popup = *Hub()->settingsPopup;
    const auto book = Hub()->data->GetBookWithID(std::to_string(StoreSite::FIRST_ID));
    const std::string onPhone = Hub()->assetsManager->GetBookPath(*book);
    // A file planted in the book's folder gives the move something to carry without downloading a
    // book.
    Files::WriteText(onPhone + "/out.data", "pages");

    // The frames are checked with no step in between: the progress frame has to show as soon as
    // the setting changes. The return of the normal frame then marks the end of the move.
    Hub()->preferences->SetUseExternalStorage(true);
    EXPECT_TRUE(popup.sdFrameProgress->ActiveSelf());
    EXPECT_FALSE(popup.sdFrameNormal->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return popup.sdFrameNormal->ActiveSelf(); }));
    EXPECT_FALSE(popup.sdFrameProgress->ActiveSelf());
    // Asked again because the path depends on the chosen storage; `onPhone` keeps the old one for
    // comparison.
    const std::string onCard = Hub()->assetsManager->GetBookPath(*book);
    EXPECT_NE(onCard, onPhone);
    EXPECT_EQ(Files::ReadText(onCard + "/out.data"), "pages");
    EXPECT_FALSE(Files::Exists(onPhone));

    // An archive that cannot be copied stops the way back.
    std::filesystem::create_symlink("nowhere", onCard + ".zip");
    // The link made above bears the name of the book's archive but leads nowhere, so copying what
    // it points to fails. The book's folder beside it is intact and has to be still on the card
    // afterwards.
    Hub()->preferences->SetUseExternalStorage(false);
    ASSERT_TRUE(RunUntil([&] { return popup.sdFrameNormal->ActiveSelf(); }));
    // Leaves time for a late alert or a second attempt, so that the checks below would notice
    // either.
    Run(1s);
    EXPECT_TRUE(BookStore::Preferences::UseExternalStorage()) << "the choice is what it was";
    EXPECT_EQ(Hub()->assetsManager->GetBookPath(*book), onCard);
    EXPECT_EQ(Files::ReadText(onCard + "/out.data"), "pages");
    // Exactly one entry of each kind: taking the choice back must not set off another failing
    // move.
    EXPECT_EQ(Logged("while moving files"), 1);
    EXPECT_EQ(Logged(".zip failed."), 1);
    EXPECT_FALSE(Shows("AlertPopup")) << "only a lack of space is worth a word";
}

TEST_F(StoreSettingsTest, TheChooserChangesTheLanguageAndMarksTheNewOne) {
    OpenSettings();
    TapAndSettle(std::string(PANEL) + "Language");
    ASSERT_TRUE(Shows("LanguagesPopup"));
    const auto& chooser = *Hub()->languagesPopup;
    const std::string english = Service<Localization>().LanguageName("en");
    EXPECT_EQ(chooser.languageText->GetText(), english);
    EXPECT_TRUE(Shows("LanguagesPopup/Panel/en/Border"));
    EXPECT_FALSE(Shows("LanguagesPopup/Panel/ru/Border"));

    TapAndSettle("LanguagesPopup/Panel/ru");
    EXPECT_EQ(BookStore::Preferences::Language(), "ru");
    EXPECT_EQ(chooser.languageText->GetText(), Service<Localization>().LanguageName("ru"));
    EXPECT_THAT(VisibleTexts(), Contains(Translate("music"))) << "the page speaks the new language";
    // The chooser stays open after a choice, so it is hidden here to reach the page's own button
    // again. The page is still open and no gate has to be answered.
    Hub()->languagesPopup->Hide(Callback<>());
    Run(0.6s);
    TapAndSettle(std::string(PANEL) + "Language");
    EXPECT_TRUE(Shows("LanguagesPopup/Panel/ru/Border")) << "restyled as it opens";
    EXPECT_FALSE(Shows("LanguagesPopup/Panel/en/Border"));
}

TEST_F(StoreSettingsTest, TheEditionsPageHasNoStorageAndShowsItsBannerInTheStoreLanguage) {
    OpenSettings("BookStore_XJ_ZU");
    EXPECT_FALSE(Shows(std::string(PANEL) + "Storage"));
    EXPECT_TRUE(Shows(std::string(PANEL) + "Banner"));
    EXPECT_THAT(VisibleTexts(), Contains(Translate("music")));
}

TEST_F(StoreSettingsTest, TheEditionsBannerFollowsTheLastLanguageChosenWhateverArrivesLast) {
    OpenSettings("BookStore_XJ_ZU");
    // The reference is held through both language changes, so the test relies on the banner object
    // staying the same while its texture changes.
    Ui::RawImage& banner = *FindObject(std::string(PANEL) + "Banner")->GetComponent<Ui::RawImage>();
    ASSERT_TRUE(RunUntil([&] { return banner.GetTexture() != nullptr; }));
    // The Russian banner comes slowly from the server, the English one at once from the cache.
    server.SetFaults([](const SampleServer::SeenRequest& seen) {
        // Only the Russian banner's request is slowed. At 4000 bytes a second a picture of 40,000
        // bytes would take ten seconds, long enough for the English one to be shown first.
        return seen.path.find("settings_banner_ru") != std::string::npos ? SampleServer::Fault{.bytesPerSecond = 4000}
                                                                         : SampleServer::Fault{};
    });
    // Both changes come without a step between them, so the Russian picture cannot have arrived
    // when English is chosen again.
    Hub()->preferences->SetLanguage("ru");
    Hub()->preferences->SetLanguage("en");
    ASSERT_TRUE(RunUntil([&] { return banner.GetTexture() != nullptr; }));
    const TexturePtr english = banner.GetTexture();
    const std::string russian = device.folders.temporaryCache + "/cache/zuzu-resources/settings_banner_ru.png";
    // The file in the cache is the sign that the slow download has ended, and the long limit
    // allows for its speed. The half second after it gives a late picture the chance to replace
    // the banner wrongly.
    ASSERT_TRUE(RunUntil([&] { return Files::IsFile(russian); }, 120s));
    Run(0.5s);
    EXPECT_EQ(banner.GetTexture(), english) << "the banner of the language left behind came last, and is not shown";
}

TEST_F(StoreSettingsTest, TheEditionsLinksOpenItsOwnPagesAndNotTheCatalogues) {
    OpenSettings("BookStore_XJ_ZU");
    BookStore::Analytics::SetReportEnabled(true);
    EXPECT_FALSE(Shows(std::string(PANEL) + "links/Buttons/owls-club")) << "the edition's pages are its scene's";
    const std::string link = std::string(PANEL) + "links/Buttons/web";
    ASSERT_TRUE(Shows(link));
    TapAndSettle(link);
    EXPECT_THAT(device.openedUrls, Contains(Identity::WEBSITE));
    EXPECT_THAT(device.Analytics(), Contains(testing::HasSubstr("tap_settings_web")));
    EXPECT_FALSE(Shows("SettingsPopup"));
}

TEST_F(StoreSettingsTest, WithoutACollectionLinkTheEditionsBannerButtonOnlyCloses) {
    Open("BookStore_XJ_ZU");
    BookStore::Analytics::SetReportEnabled(true);
    TapAndSettle("CollectionsMenu/MoreBooks");
    ASSERT_TRUE(RunUntil([] { return Shows("EditionGiftPopup"); }));
    Run(0.6s);
    EXPECT_THAT(VisibleTexts(), Contains(Translate("goto")));
    TapAndSettle("EditionGiftPopup/Panel/Button");
    EXPECT_FALSE(Shows("EditionGiftPopup"));
    EXPECT_FALSE(Shows("ParentsGate"));
    const auto events = device.Analytics();
    EXPECT_THAT(events, Contains(testing::HasSubstr("tap_more_books")));
    EXPECT_THAT(events, Contains(testing::AllOf(testing::HasSubstr("tap_go_to_PN"), testing::HasSubstr("tap"))));
    // The events found above show that reporting was on, so the absence of a success is a real
    // result and not just an empty list.
    EXPECT_THAT(events, testing::Not(Contains(testing::HasSubstr("success"))));
}

}  // namespace
