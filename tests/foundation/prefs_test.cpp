/*
 * Tests stored preferences by what reaches the disk and what returns after a restart. A store
 * keeps a table in memory and a dirty flag that decides whether a plain save writes anything.
 * Other tests cover whole-file values, damaged files, failed writes and ids that look like paths.
 */
#include "foundation/prefs/prefs.h"

#include <sys/resource.h>

#include <csignal>

#include "codec_checks.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace {

class PrefsTest : public EngineTest {
public:
    std::vector<std::string> DataFiles() const { return Files::List(device.folders.persistentData); }
};

/// For a scope, no file can grow past a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops. The hard limit stays, so the destructor can raise the soft
        // one again.
        const rlimit tiny{4, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // As a member initializer this runs before the constructor body, so the signal is already
    // ignored when the limit falls. Otherwise an oversized write could kill the process instead of
    // returning an error.
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PrefsTest, OnlyWhatWasSavedSurvivesARestart) {
    EXPECT_FALSE(Prefs::Get("gdpr_dialog_shown", false));
    Prefs::Save();
    EXPECT_THAT(DataFiles(), testing::IsEmpty());
    Prefs::Save(true);
    EXPECT_THAT(DataFiles(), testing::ElementsAre("prefs-defaults.txt"));

    Prefs::Set("language", "ru");
    Prefs::Save();
    Prefs::Set("unsaved", 1);
    Restart({320, 240});
    EXPECT_EQ(Prefs::Get("language", "en"), "ru");
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    EXPECT_THROW(Prefs::Get<int>("language"), DataError);
    EXPECT_EQ(Prefs::Read("defaults"), Hex("0000 00000000 C1 28'language' 22'ru'"));
}

TEST_F(PrefsTest, ChangesToAnEmptyStoreLeaveItClean) {
    Prefs::Data store("books");
    store.DeleteKey("absent");
    store.DeleteAll();
    store.SetData(Table::New());
    EXPECT_FALSE(store.Dirty());

    const Table adopted{{"a", 1}};
    store.SetData(adopted);
    EXPECT_TRUE(store.GetData().SameAs(adopted));
    store.Save();
    // A change made through GetData bypasses the store, so the dirty flag stays down and a plain
    // save would not write it.
    store.GetData().Set("b", 2);
    EXPECT_FALSE(store.Dirty());
    // Once the store holds anything, deleting even an absent key marks it dirty.
    store.DeleteKey("absent");
    EXPECT_TRUE(store.Dirty());
}

TEST_F(PrefsTest, WholeFilesHoldAnyValueInEitherFolder) {
    Prefs::Save("pages", List{1, 2}, true);
    Prefs::Save("", List{1});
    EXPECT_THAT(DataFiles(), testing::IsEmpty());
    EXPECT_EQ(Prefs::Load<List>("pages", true), (List{1, 2}));
    EXPECT_THROW(Prefs::Load<Table>("pages", true), DataError);
    EXPECT_TRUE(Prefs::Load("pages", true).GetData().empty());
    Prefs::Remove("pages", true);
    EXPECT_FALSE(Prefs::Load<List>("pages", true));
}

TEST_F(PrefsTest, DamagedFilesAreKeptAndTheStoreStartsEmpty) {
    // The string head promises eight bytes but only four follow. The second round must not
    // overwrite the copy kept by the first, hence the suffix -2.
    const Bytes damaged = Hex("0000 00000000 C1 28'lang");
    for (int i = 0; i < 2; ++i) {
        Prefs::Write("account", damaged);
        Prefs::Data store("account");
        EXPECT_TRUE(store.GetData().empty());
        store.Save(true);
    }
    EXPECT_EQ(Logged("cannot be read"), 2);
    EXPECT_THAT(DataFiles(),
                testing::ElementsAre("prefs-account.txt", "prefs-account.txt.damaged", "prefs-account.txt.damaged-2"));
    EXPECT_EQ(Files::Read(Prefs::GetPath("account") + ".damaged"), damaged);
}

TEST_F(PrefsTest, AFailedSaveLeavesTheOldFileWholeAndTheStoreDirty) {
    Prefs::Data store("books");
    store.Set("page", 1);
    store.Save();
    store.Set("page", 2);
    // The temporary lives until the end of the full expression, so the limit covers just this
    // save.
    EXPECT_THROW((FullDisk(), store.Save()), FileError);
    EXPECT_EQ(Prefs::Load("books").Get<int>("page"), 1);
    // A plain save writes only a dirty store, so the value read next shows that the failure left
    // the flag set.
    store.Save();
    EXPECT_EQ(Prefs::Load("books").Get<int>("page"), 2);
}

TEST_F(PrefsTest, NoIdLeadsOutOfTheFolder) {
    Prefs::Save("app-/../../escaped", Table{{"page", 4}});
    EXPECT_THAT(DataFiles(), testing::ElementsAre("prefs-app-%2F..%2F..%2Fescaped.txt"));
    EXPECT_EQ(Prefs::Load("app-/../../escaped").Get<int>("page"), 4);
}

}  // namespace
