/*
 * Puts pictures from the content server on images of the open store and checks that they come and
 * go with the loader's object. SetUp creates the loader on an inactive object; a test adds its
 * entries and then activates it, which starts the loading, while deactivating it takes the
 * pictures away. Plain entries keep their picture through a change of language, and localized ones
 * swap it.
 */
#include "store/preferences.h"
#include "store/screens/localized/resource_loader.h"
#include "store_test.h"

namespace {

using Picture = BookStore::ResourceLoader::LoadImage;
using LocalizedPicture = LocalizedResourceLoader::LoadLocalizedImage;

/// Pictures of the content server on the store's images, for as long as their loader is enabled.
class ResourceLoaderTest : public StoreTest {
protected:
    // The constructor runs before SetUp, so the device is already Russian when the store opens.
    ResourceLoaderTest() { device.language = "ru"; }

    void SetUp() override {
        Open("store");
        object = &Ui::AddRect(*Hub()->storeCanvas, "Loader").Object();
        // Inactive before the component is added, so that nothing loads until a test has filled
        // the loader's lists.
        object->SetActive(false);
        loader = &object->AddComponent<LocalizedResourceLoader>();
    }

    Ui::RawImage& Image(std::string name) const {
        return Ui::AddRect(*object, std::move(name)).Object().AddComponent<Ui::RawImage>();
    }

    SceneObject* object = nullptr;
    LocalizedResourceLoader* loader = nullptr;
};

TEST_F(ResourceLoaderTest, TheLanguagesPicturesFollowItWhileThePlainOnesStay) {
    Ui::RawImage& plain = Image("Plain");
    Ui::RawImage& banner = Image("Banner");
    loader->images.push_back(std::make_unique<Picture>(plain, "resources/alert-newbooks"));
    loader->localizedImages.push_back(std::make_unique<LocalizedPicture>(
        banner, std::vector<LocalizedPicture::LanguageData>{{"en", "zuzu-resources/settings_banner_en"},
                                                            {"ru", "zuzu-resources/settings_banner_ru"}}));
    object->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return plain.GetTexture() && banner.GetTexture(); }));
    EXPECT_TRUE(banner.Enabled());
    const TexturePtr kept = plain.GetTexture(), russian = banner.GetTexture();

    Hub()->preferences->SetLanguage("en");
    // The banner may be empty during the swap, so the wait is for a texture that is both present
    // and different from the Russian one.
    ASSERT_TRUE(RunUntil([&] { return banner.GetTexture() && banner.GetTexture() != russian; }));
    EXPECT_EQ(plain.GetTexture(), kept);

    object->SetActive(false);
    EXPECT_EQ(plain.GetTexture(), nullptr);
    EXPECT_FALSE(banner.Enabled());
    Hub()->preferences->SetLanguage("ru");
    // Time has to pass here, as a picture wrongly asked for would not arrive at once.
    Run(0.5s);
    EXPECT_EQ(banner.GetTexture(), nullptr) << "a disabled loader no longer follows the language";
}

TEST_F(ResourceLoaderTest, APictureThatArrivesAfterItsUnloadIsDropped) {
    Ui::RawImage& banner = Image("Banner");
    loader->images.push_back(std::make_unique<Picture>(banner, "zuzu-resources/settings_banner_en"));
    object->SetActive(true);
    // No step runs between switching on and off, so the picture is still on its way when it is
    // unloaded.
    object->SetActive(false);
    Run(1s);
    EXPECT_EQ(banner.GetTexture(), nullptr);
    EXPECT_FALSE(banner.Enabled());

    object->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return banner.GetTexture() != nullptr; })) << "asked for again, it comes";
}

}  // namespace
