/*
 * Checks how start-up input is read: command-line flags into a CommandLine, and a JSON file into a
 * Configuration. Good input is compared field by field, including paths that are made absolute and
 * values that come from the defaults. Bad input has to throw a UsageError whose message is a
 * single line that names the offending flag, file or key.
 */
#include <gmock/gmock.h>

#include "app/command_line.h"
#include "app/configuration.h"
#include "engine/io/files.h"
#include "support/temp_folder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Takes the list by value because the program's name is put in front of it, where argv[0] belongs.
CommandLine Parse(std::vector<const char*> flags) {
    flags.insert(flags.begin(), "picturebook");
    return CommandLine::Parse(static_cast<int>(flags.size()), flags.data()).value();
}

auto IsRefusedNaming(const std::string& culprit) {
    return ThrowsMessage<UsageError>(testing::AllOf(HasSubstr(culprit), testing::Not(HasSubstr("\n"))));
}

TEST(CommandLine, ABookImpliesThePlayersTestScene) {
    EXPECT_EQ(Parse({}).scene, "startup");
    const CommandLine flags = Parse({"--size", "800x600", "--book", "."});
    EXPECT_EQ(flags.scene, "player-test");
    EXPECT_EQ(flags.windowSize, IntVec2(800, 600));
    EXPECT_THAT(flags.book, testing::StartsWith("/"));
}

TEST(CommandLine, ABadFlagGetsOneLineThatNamesIt) {
    for (const auto& flags : std::vector<std::vector<const char*>>{{"--loud"},
                                                                   {"--home"},
                                                                   {"--size", "800"},
                                                                   {"--size", "0x600"},
                                                                   {"--size", "99999999999x600"},
                                                                   {"--scene", "attic"},
                                                                   {"--book", "/no/such/book"},
                                                                   {"--book", ".", "--scene", "store"}}) {
        // The message has to name the row's first flag; in the last row that is --book, although
        // --scene follows it.
        EXPECT_THAT([&] { Parse(flags); }, IsRefusedNaming(flags[0]));
    }
}

TEST(Configuration, AFileIsLaidOverTheDefaults) {
    const TempFolder folder;
    Files::WriteText(
        folder.Path("own.json"),
        R"({"contentUrl": "http://127.0.0.1:8", "developerMode": true, "storageRoots": ["card", "/disk"]})");
    const Configuration configuration = Configuration::Load(folder.Path("own.json"));
    EXPECT_TRUE(configuration.ContentIsLocal());
    EXPECT_TRUE(configuration.developerMode);
    // A relative root is resolved against the folder of the file, so "card" becomes a path inside
    // it, while "/disk" is already absolute and stays.
    EXPECT_THAT(configuration.storageRoots, testing::ElementsAre(folder.Path("card"), "/disk"));
    // The file has no streamingAssets key, so the default stands.
    EXPECT_THAT(configuration.streamingAssets, testing::EndsWith("/assets/streaming"));
}

TEST(Configuration, ABadFileOrKeyGetsOneLineThatNamesIt) {
    const TempFolder folder;
    const auto load = [&] { Configuration::Load(folder.Path("own.json")); };
    // The file is not written yet, so this first load meets a missing file.
    EXPECT_THAT(load, IsRefusedNaming("own.json"));
    // Keys are matched by case: contentURL is refused although contentUrl is a key.
    for (const auto& [text, culprit] : {std::pair{"{", "own.json"},
                                        {"[]", "own.json"},
                                        {R"({"contentURL": ""})", "contentURL"},
                                        {R"({"storeId": 7})", "storeId"},
                                        {R"({"developerMode": "yes"})", "developerMode"},
                                        {R"({"storageRoots": [7]})", "storageRoots"},
                                        {R"({"caFile": "missing.pem"})", "caFile"}}) {
        Files::WriteText(folder.Path("own.json"), text);
        EXPECT_THAT(load, IsRefusedNaming(culprit));
    }
}

}  // namespace
