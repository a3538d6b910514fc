/*
 * Moves downloaded books from one storage root to another and renames book folders by a migration
 * table, checking afterwards exactly which files lie where. The fixture fills the phone root with
 * two books, an archive and an unrelated file, and puts an older file of one book on the card.
 * MoveToCard() switches the setting, starts the move and returns its outcome as text, after a
 * cancellation if the test asks for one.
 */
#include <filesystem>

#include "store/content/content_test.h"

namespace {

using namespace BookStore;
using testing::ElementsAre;

class StorageTest : public ContentTest {
protected:
    StorageTest() {
        // Both roots are set before Launch(), so the store finds the phone and the card from its
        // start.
        device.folders.storageRoots = {device.home.Path("phone"), device.home.Path("card")};
        Launch();
        Structure::Data::Parse(Catalogue(List{Table{{"id", 3}}, Table{{"id", 12}}}));
        // The catalogue knows books 3 and 12, so notes.txt is the one entry here that belongs to
        // no book.
        for (const char* name : {"3/out.data", "12/out.data", "12.zip", "notes.txt"})
            Files::WriteText(phone + name, name);
        Files::WriteText(card + "3/older", "kept");
    }

    std::string MoveToCard(bool cancel = false) {
        std::string outcome;
        preferences->SetUseExternalStorage(true);
        // The move goes to the current data path, which has to be worked out again after the
        // setting has changed.
        manager->ResetDataPath();
        // A move waits for the one before it, which lets the cancel request arrive in time.
        if (cancel) HoldUp();
        // The callbacks refer to the local outcome, which is why this function does not return
        // before one of them has written to it.
        const Callback<> stop = manager->MoveDataToDataPath({
            .onSuccess = Unowned([&] { outcome += "success"; }),
            .onFail = Unowned([&](ContentError error) { outcome += fmt::format("error {}", int(error)); }),
            .onProgress = Unowned([this](float share) { progress = share; }),
            .onCancel = Unowned([&] { outcome += "cancelled"; }),
        });
        if (cancel) stop();
        EXPECT_TRUE(RunUntil([&] { return !outcome.empty(); }));
        return outcome;
    }

    void HoldUp() {
        // With the card as the only root for a moment, this starts a move of its own without
        // callbacks. The real roots return at once, and the move that the test asks for has to
        // queue behind this one.
        const auto roots = std::exchange(device.folders.storageRoots, {device.home.Path("card")});
        manager->MoveDataToDataPath({});
        device.folders.storageRoots = roots;
    }

    void ExpectNothingMoved() {
        // The names come in the order of their text, so "12.zip" stands before "3".
        EXPECT_THAT(Files::List(phone), ElementsAre("12", "12.zip", "3", "notes.txt"));
        EXPECT_THAT(Files::List(card), ElementsAre("3"));
        EXPECT_THAT(Files::List(card + "3"), ElementsAre("older"));
    }

    std::string phone = device.home.Path("phone/files/"), card = device.home.Path("card/files/");
    float progress = 0;
};

TEST_F(StorageTest, OnlyBooksMoveAndWhatWasThereStays) {
    EXPECT_EQ(MoveToCard(), "success");
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(Files::List(phone), ElementsAre("notes.txt"));
    EXPECT_THAT(Files::List(card), ElementsAre("12", "12.zip", "3"));
    // Folder 3 existed on both sides: the files are merged, and the card's older one survives.
    EXPECT_THAT(Files::List(card + "3"), ElementsAre("older", "out.data"));
}

TEST_F(StorageTest, WhatAKilledMoveLeftInItsTrashGoesAndIsNoBook) {
    // Each root gets a half-done book 12 in its trash; after the move neither root lists the
    // trash, and the real book 12 has still arrived.
    for (const std::string& root : {phone, card}) Files::WriteText(root + ".deleting/12/out.data", "half");
    EXPECT_EQ(MoveToCard(), "success");
    EXPECT_THAT(Files::List(phone), ElementsAre("notes.txt"));
    EXPECT_THAT(Files::List(card), ElementsAre("12", "12.zip", "3"));
}

TEST_F(StorageTest, ACancelledOrFailedMoveTakesBackOnlyItsOwnCopies) {
    EXPECT_EQ(MoveToCard(true), "cancelled");
    ExpectNothingMoved();

    // A link to a target that does not exist has the name of an archive of book 3 but cannot be
    // read, so its copying fails.
    std::filesystem::create_symlink("nowhere", phone + "3.zip");
    EXPECT_EQ(MoveToCard(), "error 3");
    EXPECT_EQ(Logged("Copying of 3.zip failed."), 1);
    EXPECT_EQ(Logged("while moving files"), 1);
    // The link has to go first, since the check expects an exact list of the phone's files.
    Files::Remove(phone + "3.zip");
    ExpectNothingMoved();
}

TEST_F(StorageTest, MigrationRenamesFoldersButLosesNoneAndStaysInside) {
    Files::WriteText(phone + "old/out.data", "old");
    Files::WriteText(phone + "other/out.data", "other");
    const List books{Table{{"id", 7}, {"version", 2}}, Table{{"id", 3}}, Table{{"id", 8}}};
    // Keys may be numbers or strings. Folder "old" becomes 7; "other" keeps its name because
    // folder 3 is already there; and the path for 8 climbs out of the data folder, so it is not
    // followed.
    const auto catalogue = Structure::Data::Parse(
        BOR::Encode(Table{{"languages", Table{{"en", Table{{"books", books}}}}},
                          {"booksDataMigrate", Table{{7, "old"}, {"3", "other"}, {"8", "../../card"}}}}));
    manager->MigrateBooks(*catalogue);
    EXPECT_THAT(Files::List(phone), ElementsAre("12", "12.zip", "3", "7", "notes.txt", "other"));
    EXPECT_TRUE(manager->IsBookDownloaded(*catalogue->GetBookWithID("7")));
    EXPECT_FALSE(catalogue->GetBookWithID("8")->IsNew());
}

}  // namespace
