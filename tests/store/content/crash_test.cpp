/*
 * Interrupts the content manager in two ways and checks what is left on the disk. In one test the
 * application is destroyed after a few frames of unpacking or moving. In the other, this program
 * starts itself as a worker on the same home folder, follows the steps the worker notes in a file,
 * and kills it. Both then relaunch on the same folders and go through `ExpectNoHalfBook`.
 * Environment variables tell a process that it is the worker and where the parent's folders and
 * server are.
 */
#include <signal.h>

#include <random>
#include <thread>

#include "engine/platform/desktop/desktop_platform.h"
#include "store/content/download_test.h"
#include "store/saving.h"
#include "support/child_process.h"

namespace {

using namespace BookStore;
using testing::ElementsAre;

// Used as the worker's test filter, so it must match the name of the test below; otherwise the
// worker would run no test at all.
constexpr char WORKER[] = "CrashTest.AKilledWorkerLeavesWholeSettingsAndNoHalfBook";

/// A process that downloads, unpacks, moves and saves is killed at random moments; a fresh start must find settings
/// that are whole and books that are wholly there or not at all, and must download on.
class CrashTest : public DownloadTest {
protected:
    CrashTest() {
        // The worker takes over the parent's home, so that the parent can look at what it left
        // behind.
        if (const char* home = std::getenv("CRASH_HOME")) {
            device.folders = DesktopPlatform::FoldersFor({}, home);
            device.folders.storageRoots = {std::string(home) + "/phone", std::string(home) + "/card"};
        } else {
            device.folders.storageRoots = {device.home.Path("phone"), device.home.Path("card")};
        }
        // The base class launched before these folders were set.
        Relaunch();
    }

    void Relaunch() {
        Launch();
        Structure::Data::Parse(Catalogue(List{Table{{"id", 3}}, Table{{"id", 12}, {"version", 3}}}));
        // The worker's fixture has a server of its own, but the book is on the parent's.
        if (const char* url = std::getenv("CRASH_SERVER")) manager->contentUrl = url;
    }

    std::string Notes() const { return device.folders.persistentData + "/crash-notes"; }
    void Note(std::string_view step) { Files::Append(Notes(), AsBytes(std::string(step) + "\n")); }
    std::string LastNote() const {
        const std::string notes(AsText(Files::TryRead(Notes()).value_or(Bytes())));
        const size_t end = notes.find_last_not_of('\n');
        // In "started\nsaving\n" the last letter is at 13 and the newline before it at 7, which
        // gives 6 characters from 8: "saving". With a single line `rfind` gives npos, and the
        // unsigned arithmetic wraps round to start at 0 with the full length.
        return end == notes.npos ? "" : notes.substr(notes.rfind('\n', end) + 1, end - notes.rfind('\n', end));
    }

    /// Runs the worker until the kill, at a random moment after it has started.
    std::string KillAWorker(std::mt19937& chance, int round) {
        // Notes of the previous worker could match the target at once.
        Files::TryRemove(Notes());
        application.reset();  // Lest it save what it knew over what the worker wrote.
        ChildProcess worker(
            {ChildProcess::Self(), fmt::format("--gtest_filter={}", WORKER)},
            {"CRASH_HOME=" + device.home.Path(), "CRASH_SERVER=" + server.Url(), fmt::format("CRASH_SEED={}", round)},
            device.home.Path("worker.log"));
        // Each step gets its share of kills, however quick it is.
        const char* const steps[] = {"saving", "downloading", "unpacking", "moving", "deleting"};
        const std::string target = steps[chance() % std::size(steps)];
        // Looks every millisecond at the latest note, so a quick step may slip by and be caught in
        // a later round of the worker. The wait also ends when the worker does, or after 20000
        // looks.
        for (int waited = 0; LastNote() != target && worker.Running() && waited < 20'000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Up to a tenth of a second more, so that kills fall at different points of the step or
        // just after it.
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 100'000));
        worker.Signal(SIGKILL);
        // SIGKILL gives 137. Any other value means that the worker ended by itself, and its log
        // says why.
        EXPECT_EQ(worker.Wait(), 128 + SIGKILL) << Files::ReadText(device.home.Path("worker.log"));
        // Read again after the kill, since the worker may have gone on past the target.
        const std::string step = LastNote();
        Relaunch();
        return step;
    }

    void ExpectNoHalfBook() {
        // Always set together by the worker; before its first save both read as 0.
        EXPECT_EQ(Prefs::Get("crash-a", 0), Prefs::Get("crash-b", 0));
        for (const std::string& root : device.folders.storageRoots) {
            const std::string folder = root + "/files/12";
            // A missing book is fine, and so is a copy under both roots, as long as what exists is
            // whole.
            if (!Files::Exists(folder)) continue;
            EXPECT_THAT(Files::List(folder), ElementsAre("story.bin")) << folder;
            EXPECT_TRUE(Files::Read(folder + "/story.bin") == story) << folder;
        }
        for (const std::string& root : device.folders.storageRoots) {
            if (Files::Exists(root + "/files/3"))
                EXPECT_THAT(Files::List(root + "/files/3"), ElementsAre("a", "b", "c"));
        }
    }

    /// The worker's side: it saves, downloads, unpacks, moves and deletes, and notes each step, until it is killed.
    void WorkUntilKilled() {
        std::mt19937 chance(RoundsFromEnvironment("CRASH_SEED", 0));
        Note("started");
        // Has no way out of its own: the kill ends it.
        for (int round = 1;; ++round) {
            Note("saving");
            Prefs::Set("crash-a", round);
            Prefs::Set("crash-b", round);
            preferences->SetMusicVolume(static_cast<float>(chance() % 100) / 100);
            TrySave(Prefs::DefaultPrefs());
            preferences->Save();

            Note("downloading");
            Begin();
            bool unpacking = false;
            (void)RunUntil(
                [&] {
                    // Progress above 0.899 is taken as the start of unpacking, and the flag keeps
                    // it to one note a round.
                    if (!unpacking && !progress.empty() && progress.back() > 0.899f)
                        Note("unpacking"), unpacking = true;
                    return !outcome.empty();
                },
                600s);
            Note("moving");
            Move(chance() % 2);
            // In the other two thirds of the rounds the book stays, so the next download meets one
            // that is already there.
            if (chance() % 3 == 0) {
                Note("deleting");
                manager->DeleteBook(Book());
            }
        }
    }

    std::string Move(bool toCard) {
        std::string ended;
        preferences->SetUseExternalStorage(toCard);
        // Must follow the change of the setting, so that the move goes to the newly chosen root.
        manager->ResetDataPath();
        manager->MoveDataToDataPath({.onSuccess = Unowned([&] { ended = "success"; }),
                                     .onFail = Unowned([&](ContentError) { ended = "failed"; }),
                                     .onCancel = Unowned([&] { ended = "cancelled"; })});
        EXPECT_TRUE(RunUntil([&] { return !ended.empty(); }, 60s));
        return ended;
    }
};

TEST_F(CrashTest, QuittingWhileABookUnpacksOrBooksMoveLeavesNoHalfBook) {
    const Bytes whole = Files::Read(archive);
    for (const int frames : {0, 1, 2, 3, 5, 8}) {
        for (const char* name : {"a", "b", "c"}) Files::Write(device.home.Path("card/files/3/") + name, story);
        // The whole archive under the catalogue's version 3 leaves nothing to fetch, so the few
        // frames are spent on unpacking.
        Files::Write(Partial(), whole);
        Prefs::Set("downloading-version-12", 3);
        Begin();
        // With 1, 3 and 5 frames a move runs beside the unpacking; with 0, 2 and 8 the unpacking
        // is alone.
        if (frames % 2) manager->MoveDataToDataPath({});
        Step(frames);
        // Destroys the application while the work is still going on, as quitting would.
        application.reset();
        Relaunch();
        ExpectNoHalfBook();
        Logged("Unpacking failed");
    }
    EXPECT_EQ(Download(), "success");
    EXPECT_TRUE(manager->IsBookDownloaded(*Book()));
    ExpectNoHalfBook();
}

TEST_F(CrashTest, AKilledWorkerLeavesWholeSettingsAndNoHalfBook) {
    // The worker enters through this same test and does not return from here.
    if (std::getenv("CRASH_HOME")) return WorkUntilKilled();
    const int kills = RoundsFromEnvironment("CRASH_KILLS", 6);
    std::mt19937 chance(RoundsFromEnvironment("CRASH_SEED", 1));
    std::map<std::string, int> killedWhile;
    int round = 0;
    for (; round < kills && !HasFailure(); ++round) {
        const std::string step = KillAWorker(chance, round);
        ++killedWhile[step];
        SCOPED_TRACE("killed while " + step);
        ExpectNoHalfBook();
        // Now and then the damage is left for the next worker to meet.
        if (round % 4 == 3 || round == kills - 1) {
            EXPECT_EQ(Download(), "success");
            EXPECT_TRUE(manager->IsBookDownloaded(*Book()));
            ExpectNoHalfBook();
        }
        Logged("Unpacking failed");
    }
    std::string figures;
    for (const auto& [step, count] : killedWhile) figures += fmt::format(" {}: {}", step, count);
    fmt::print("{} kills, {};{}\n", round, HasFailure() ? "the last not survived" : "all survived", figures);
}

}  // namespace
