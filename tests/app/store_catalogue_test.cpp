#include "engine/io/files.h"
#include "foundation/codecs/bor.h"
#include "store_test.h"

namespace {

using SampleServer::Fault;
using SampleServer::SeenRequest;

class StoreCatalogueTest : public StoreTest {
protected:
    std::string Store() const { return site.Path() + "/stores/test"; }
    std::string CachedPicture() const { return device.folders.temporaryCache + "/cache/slow.png"; }

    void Publish(const Table& catalogue) const { Files::Write(Store() + "/data.bor", BOR::Encode(catalogue)); }

    void StartAgain() {
        Restart({1024, 768});
        Service<Configuration>().contentUrl = server.Url();
        Service<Configuration>().storeId = "test";
        RegisterScenes(Service<Scenes>());
        Open("store");
    }

    static std::string FirstTitle() { return Hub()->data->GetBookWithID(std::to_string(StoreSite::FIRST_ID))->title; }
};

TEST_F(StoreCatalogueTest, AnOlderCatalogueWhosePicturesComeLastDoesNotReplaceTheNewerOne) {
    Table old = StoreSite::Catalogue();
    old.Get<List>("resources").Add("slow.png");
    Publish(old);
    Files::Write(Store() + "/slow.png", Bytes(4000, 7));
    Open("store");
    // The cached copy comes first on the next start, and its picture has to be fetched again, slowly.
    Files::Remove(CachedPicture());
    Table fresh = StoreSite::Catalogue();
    fresh.Get<Table>("languages").Get<Table>("en").Get<List>("books")[0].As<Table>().Set("title", "Fresh");
    Publish(fresh);
    server.SetFaults([](const SeenRequest& seen) {
        return seen.path.ends_with("slow.png") ? Fault{.bytesPerSecond = 2000} : Fault{};
    });
    StartAgain();
    EXPECT_EQ(FirstTitle(), "Fresh");
    ASSERT_TRUE(RunUntil([&] { return Files::IsFile(CachedPicture()); }, 60s));
    Run(0.5s);
    EXPECT_EQ(FirstTitle(), "Fresh") << "the server's copy stays installed";
}

}  // namespace
