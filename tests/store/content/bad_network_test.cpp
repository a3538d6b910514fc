#include <random>

#include "store/content/download_test.h"
#include "support/child_process.h"

namespace {

using namespace BookStore;
using testing::AnyOf;
using testing::IsSubsetOf;

/// A server that goes wrong in every way it can, and an archive that may change under the download.
class BadNetworkTest : public DownloadTest {
protected:
    /// The download ends in exactly one outcome, and the book is either whole or not there at all.
    std::string DownloadOnce(int cancelAfterFrames = -1) {
        const Callback<> cancel = Begin();
        if (cancelAfterFrames >= 0) {
            Step(cancelAfterFrames);
            cancel();
        }
        const std::string ended = Outcome();
        EXPECT_THAT(ended, AnyOf("success", "error 0", "error 2", "cancelled"));
        // A damaged archive is found when unpacking, and said so.
        if (ended == "error 2") EXPECT_GT(Logged("Unpacking failed"), 0);
        if (ended == "success") {
            EXPECT_TRUE(manager->IsBookDownloaded(*Book()));
            EXPECT_THAT(Files::List(manager->DataPath()), testing::ElementsAre("12"));
            const Bytes unpacked = Files::Read(manager->DataPath() + "/12/story.bin");
            EXPECT_TRUE(std::ranges::find(served, unpacked) != served.end());
        } else {
            EXPECT_THAT(Files::List(manager->DataPath()), IsSubsetOf({"12.zip"}));
        }
        return ended;
    }

    /// Makes an archive of another book of the same name, which `Swap` puts in the place of the served one.
    void PrepareAnotherStory(size_t length) {
        nextStory.resize(length);
        for (uint8_t& byte : nextStory) byte = Random::Int(0, 256);
        Files::Write(site.Path("next/story.bin"), nextStory);
        ZipUtil::Zip(site.Path("next.zip"), {site.Path("next/story.bin")});
        served.push_back(nextStory);
    }

    /// On the server's thread, between two replies.
    void Swap() {
        if (Files::Exists(site.Path("next.zip"))) Files::Move(site.Path("next.zip"), archive);
    }

    /// Once the swap has happened, the other story is the one to expect. Tells whether it happened.
    bool Follow() {
        if (Files::Exists(site.Path("next.zip")) || nextStory.empty()) return false;
        story = std::exchange(nextStory, {});
        return true;
    }

    Bytes nextStory;
    /// A whole archive of an earlier story may still be on the device; a book of any of them is sound.
    std::vector<Bytes> served{story};
};

TEST_F(BadNetworkTest, TrickledAndRedirectedRepliesBringTheWholeBook) {
    const Fault faults[] = {{.bytesPerSecond = 8 * MIB}, {.redirectTo = "moved"}};
    for (const Fault& fault : faults) {
        manager->DeleteBook(Book());
        server.SetFaults([fault](const SeenRequest& seen) {
            if (seen.target.ends_with("moved")) return Fault();
            Fault answer = fault;
            if (!fault.redirectTo.empty())
                answer.redirectTo = seen.target + (seen.target.find('?') != std::string::npos ? "&" : "?") + "moved";
            return answer;
        });
        EXPECT_EQ(DownloadOnce(), "success");
    }
}

TEST_F(BadNetworkTest, AnArchiveThatChangesBetweenChunksIsNeverTakenForTheBook) {
    const size_t lengths[] = {story.size(), story.size() / 3, story.size() * 2};
    for (const size_t length : lengths) {
        manager->DeleteBook(Book());
        PrepareAnotherStory(length);
        server.SetFaults([this](const SeenRequest& seen) {
            if (seen.range.starts_with("bytes=1048576-")) Swap();
            return Fault();
        });
        EXPECT_THAT(DownloadOnce(), AnyOf("success", "error 0", "error 2")) << length;
        Follow();
        server.SetFaults(nullptr);
        EXPECT_EQ(DownloadOnce(), "success") << length;
    }
}

TEST_F(BadNetworkTest, EveryDownloadOnASpoiltNetworkEndsOnceAndTheNextGoodOneSucceeds) {
    const int rounds = RoundsFromEnvironment("BAD_NETWORK_ROUNDS", 8);
    std::mt19937 chance(RoundsFromEnvironment("BAD_NETWORK_SEED", 1));
    std::map<std::string, int> outcomes;
    size_t requests = 0;
    bool stale = false;
    for (int round = 0; round < rounds; ++round) {
        const bool swapping = chance() % 6 == 0;
        if (swapping) PrepareAnotherStory(served.front().size() + (chance() % 3) * MIB - MIB);
        server.SetFaults([this, swapping, seed = chance()](const SeenRequest&) mutable {
            std::minstd_rand pick(seed++);
            if (swapping && pick() % 4 == 0) Swap();
            switch (pick() % 20) {
                case 0: return Fault{.status = std::array{404, 416, 500, 503}[pick() % 4]};
                case 1: return Fault{.redirectTo = "/nowhere"};
                case 2: return Fault{.ignoreRange = true};
                case 3: return Fault{.rangeShift = static_cast<int64_t>(pick() % 5000 + 1)};
                case 4: return Fault{.emptyBody = true};
                case 5: return Fault{.cutAfter = pick() % MIB};
                case 6: return Fault{.cutAfter = pick() % MIB, .stall = true};
                case 7: return Fault{.bytesPerSecond = 16.0 * MIB};
                default: return Fault();
            }
        });
        const int cancelAt = chance() % 5 == 0 ? static_cast<int>(chance() % 60) : -1;
        const std::string ended = DownloadOnce(cancelAt);
        // A partial archive of what the server no longer has makes a damaged whole, which is found when unpacking.
        if (Follow() || ended == "error 2") stale = ended == "error 0" || ended == "cancelled";
        ++outcomes[ended];
        requests += server.TakeRequests().size();
        if (HasFailure()) break;
    }
    server.SetFaults(nullptr);
    if (stale && DownloadOnce() == "error 2") ++outcomes["stale"];
    EXPECT_EQ(DownloadOnce(), "success");
    std::string figures;
    for (const auto& [ended, count] : outcomes) figures += fmt::format(" {}: {}", ended, count);
    fmt::print("{} downloads, {} requests;{}\n", rounds, requests, figures);
}

}  // namespace
