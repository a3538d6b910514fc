/*
 * Checks that the store's spoken clips and its pictures with words on them follow the chosen
 * language: the owl, the collections' banner and the edition's coming-soon card. A test opens a
 * scene, compares the sprite, texture or playing clip with the one expected, switches with
 * `SetLanguage` and compares again. `Playing` walks the whole scene tree, so it finds a clip
 * whichever object plays it.
 */
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/raw_image.h"
#include "store/edition/zu_banner.h"
#include "store/edition/zu_books.h"
#include "store/edition/zu_collection_tile.h"
#include "store/preferences.h"
#include "store/screens/overlays/frame_animations.h"
#include "store_test.h"
#include "tween/widgets/custom_scroll_rect.h"

namespace {

/// How many sounds of that clip are playing anywhere.
int Playing(const std::shared_ptr<AudioClip>& clip) {
    int found = 0;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const auto* source = dynamic_cast<const AudioSource*>(&object.ComponentAt(i));
            // Two sources playing the same clip count as 2, which is how a second start on another
            // source would show.
            found += source && source->IsPlaying() && source->Clip() == clip;
        }
        for (const SceneObject* child : object.Children()) visit(*child);
    };
    visit(Service<Scenes>().World());
    return found;
}

/// The store's words, spoken and drawn, in the store's language.
class StoreWordsTest : public StoreTest {
protected:
    void SetLanguage(const std::string& language) {
        // The second after the change gives the scene time to swap its pictures before a test
        // reads them.
        Hub()->preferences->SetLanguage(language);
        Run(1s);
    }

    static const Ui::Sprite& SpriteOf(std::string_view path) {
        // The object has to be active and carry an image, since neither lookup is checked here;
        // the owl's test asserts `Shows` first.
        return FindObject(path)->GetComponent<Ui::Image>()->GetSprite();
    }
};

TEST_F(StoreWordsTest, TheOwlOnTheShelvesSpeaksAndSignsInTheStoreLanguage) {
    Open("store");
    // It stands beside the other applications' banner, under the shelves.
    Hub()->scroll1->SetVerticalNormalizedPosition(0);
    Run(0.5s);
    const std::string owl = "AllBooks/Content/CrossPromo/Owl";
    ASSERT_TRUE(Shows(owl));
    EXPECT_EQ(SpriteOf(owl), Ui::Sprite::Packaged("ui/words/owl_en"));
    TapObject(owl);
    Run(0.1s);
    EXPECT_EQ(1, Playing(AudioClip::Packaged("decor_owl_en")));
    TapObject(owl);
    Run(0.1s);
    EXPECT_EQ(Playing(AudioClip::Packaged("decor_owl_en")), 1) << "a second tap waits for the owl to finish";

    // Lets the English speech end, because a tap while the owl is speaking starts nothing.
    Run(10s);
    SetLanguage("ru");
    EXPECT_EQ(SpriteOf(owl), Ui::Sprite::Packaged("ui/words/owl_ru"));
    EXPECT_EQ(FindObject(owl)->GetComponent<Ui::Button>()->GetSpriteState().pressed,
              Ui::Sprite::Packaged("ui/words/owl_ru_pressed"));
    TapObject(owl);
    Run(0.1s);
    EXPECT_EQ(1, Playing(AudioClip::Packaged("decor_owl_ru")));
}

/// The collections are offered to Russian readers only, and so is their banner.
class RussianStoreWordsTest : public StoreWordsTest {
protected:
    // The base constructor has run but no scene is loaded yet, so the store starts in Russian.
    RussianStoreWordsTest() { device.language = "ru"; }
};

TEST_F(RussianStoreWordsTest, TheCollectionsBannerTakesItsWordsFromTheServerAndItsGnomeSpeaksAndWaves) {
    Open("store");
    const Ref<BookStore::ZuBanner> banner = Hub()->zuBanner;
    ASSERT_TRUE(banner && banner->Object().ActiveInHierarchy());
    const auto words = [&](int picture) {
        // The first object of each list carries the picture with the words; any number but 1
        // selects the second banner.
        return (picture == 1 ? banner->banner1Objects : banner->banner2Objects)[0]->GetComponent<Ui::RawImage>();
    };
    ASSERT_TRUE(RunUntil([&] { return words(1)->GetTexture() && words(2)->GetTexture(); }));
    EXPECT_TRUE(words(1)->Enabled());

    // Nothing is tapped here: the gnome has to speak by itself within 16 seconds.
    ASSERT_TRUE(RunUntil([] { return Playing(AudioClip::Packaged("banner_gnome_ru")) == 1; }, 16s));
    Run(0.5s);
    // A frame above 0 shows that the wave has started, for which the half second before allows.
    EXPECT_GT(banner->characterAnim->anim.CurrentFrame(), 0) << "its hand is up";
    EXPECT_TRUE(banner->banner2Objects[0]->ActiveSelf());

    // Hidden for another language, the banner lets its pictures go, and takes them again as it comes back.
    SetLanguage("en");
    EXPECT_FALSE(words(1)->GetTexture());
    SetLanguage("ru");
    EXPECT_TRUE(RunUntil([&] { return words(1)->GetTexture() != nullptr; }));
}

TEST_F(StoreWordsTest, TheComingSoonCardOfTheEditionSaysSoInTheStoreLanguage) {
    Open("BookStore_XJ_ZU");
    const auto soon = [] {
        for (const auto& collection : Hub()->zuBooks->zuCollections) {
            if (collection->soonCover->Object().ActiveSelf())
                return collection->soonCover->Object().GetComponent<Ui::Image>();
        }
        // The cast gives both returns the same type, which a lambda with a deduced return type
        // requires; a bare `nullptr` would not compile.
        return static_cast<Ui::Image*>(nullptr);
    };
    ASSERT_TRUE(soon());
    EXPECT_EQ(soon()->GetSprite(), Ui::Sprite::Packaged("ui/words/coming_soon_en"));
    SetLanguage("ru");
    // The card is looked up afresh, so the check does not depend on the same object surviving the
    // change of language.
    ASSERT_TRUE(soon());
    EXPECT_EQ(soon()->GetSprite(), Ui::Sprite::Packaged("ui/words/coming_soon_ru"));
}

}  // namespace
