/*
 * Tests unpacking and packing of zip archives against real files in the device's home folder. Each
 * archive is made with libzip, or written byte by byte where libzip would not make it, and some
 * are then damaged on disk before ZipUtil reads them. The tests look at the kind of error and also
 * at what was left in the target folder, since several refusals must come before the first write.
 */
#include <sys/stat.h>
#include <zip.h>

#include "codec_checks.h"
#include "engine/io/files.h"
#include "engine/io/workers.h"
#include "engine/platform/plugin_messages.h"
#include "foundation/device/zip_util.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ZipTest : public EngineTest, public Tracked {
public:
    struct Member {
        std::string name, content;
        uint32_t mode = S_IFREG;
    };

    void Pack(const std::vector<Member>& members) {
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The sources refer to the members' content without copying or owning it, and zip_close is
        // what reads it, so the members must live until then.
        for (const auto& [name, content, mode] : members) {
            const auto index =
                zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
            // Unix keeps the file mode in the upper 16 bits of the attributes; that is how a
            // member can be declared a link.
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, mode << 16);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    /// Overwrites a field of the first member's entry in the archive's directory.
    void Forge(size_t field, uint32_t value) {
        Bytes bytes = Files::Read(archive);
        // The field is an offset from the entry's signature, and four bytes are overwritten in the
        // machine's own byte order, which must be little-endian to match the format.
        std::memcpy(&bytes[AsText(bytes).find("PK\1\2") + field], &value, sizeof value);
        Files::Write(archive, bytes);
    }

    void Unzip() { ZipUtil::Unzip(archive, target); }

    static constexpr size_t CHECKSUM = 16, UNPACKED_SIZE = 24;
    const std::string archive = device.home.Path("book.zip"), target = device.home.Path("book");
};

TEST_F(ZipTest, AWorkerUnpacksAndProgressArrivesOnTheMainThread) {
    Pack({{"./"}, {"empty/"}, {"none"}, {"pages/сова.txt", Repeated("a", 100)}, {"data", Repeated("b", 300)}});
    std::vector<std::string> progress;
    Service<Platform>().Messages().Listen(ZipUtil::PROGRESS_RECEIVER, ZipUtil::PROGRESS_METHOD,
                                          Bind(this, [&](const std::string& text) { progress.push_back(text); }));
    ZipUtil::Prepare();
    // The job takes copies of both paths, so it does not reach into the test from the worker
    // thread.
    const Job job = Workers::Run([archive = archive, target = target] { ZipUtil::Unzip(archive, target); });
    ASSERT_TRUE(RunUntil([&] { return job.IsDone(); }));
    // One more frame delivers progress still waiting when the job ended. Of 400 bytes the first
    // file holds 100, hence 25 and then 100; folders and the empty file report nothing.
    Step();
    EXPECT_THAT(progress, testing::ElementsAre(target + "|25", target + "|100"));
    EXPECT_THAT(Files::List(target), testing::ElementsAre("data", "empty", "none", "pages"));
    EXPECT_EQ(Files::ReadText(target + "/pages/сова.txt"), Repeated("a", 100));
}

TEST_F(ZipTest, AMemberThatCouldLeadOutsideStopsItBeforeAnythingIsWritten) {
    for (const Member& member :
         std::vector<Member>{{"../out"}, {"a/../../out/"}, {device.home.Path("out")}, {"link", "..", S_IFLNK}}) {
        // The harmless member comes first, so a missing target shows that all members were checked
        // before any was written. The first three names would all land on the same "out" beside
        // the target.
        Pack({{"harmless"}, member});
        EXPECT_THROW(Unzip(), DataError) << member.name;
        EXPECT_FALSE(Files::Exists(target) || Files::Exists(device.home.Path("out")));
    }
}

TEST_F(ZipTest, AMemberMustBeWhatItDeclares) {
    // A wrong checksum, then a size declared too large and one too small for the million bytes
    // packed.
    for (const auto& [field, value] : {std::pair{CHECKSUM, 1}, {UNPACKED_SIZE, 2'000'000}, {UNPACKED_SIZE, 10}}) {
        Pack({{"data", Repeated("a", 1'000'000)}});
        Forge(field, value);
        EXPECT_THROW(Unzip(), DataError) << value;
    }
    // This follows the pass that declared 10 bytes: writing must stop at the declared size, not go
    // on to the real one.
    EXPECT_LE(Files::Size(target + "/data"), 10);
    Files::WriteText(archive, "not an archive");
    EXPECT_THROW(Unzip(), DataError);
}

TEST_F(ZipTest, AnArchiveWhoseFrameIsDamagedIsRefusedBeforeAnythingIsWritten) {
    // The last local header found belongs to b.txt, so a.txt is still sound and could have been
    // written if the check came member by member.
    const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> damages = {
        {"a member's own header signed wrongly", [](Bytes& bytes) { bytes[AsText(bytes).rfind("PK\3\4") + 3] = 3; }},
        {"a byte past the end that the closing comment does not hold", [](Bytes& bytes) { bytes.push_back(0); }},
    };
    for (const auto& [damage, apply] : damages) {
        Pack({{"a.txt", "first"}, {"b.txt", "second"}});
        Bytes bytes = Files::Read(archive);
        apply(bytes);
        Files::Write(archive, bytes);
        EXPECT_THROW(Unzip(), DataError) << damage;
        EXPECT_FALSE(Files::Exists(target)) << damage;
    }
}

TEST_F(ZipTest, WhatNoVolumeCouldHoldIsNotBegun) {
    // One member, whose 64-bit extra fields declare an exabyte.
    Files::Write(
        archive,
        Hex("'PK'0304 2D00 0000 0000 00000000 00000000 00000000 FFFFFFFF 0100 0C00 'a' 0100 0800 0000000000000010"
            "'PK'0102 2D00 2D00 0000 0000 00000000 00000000 00000000 FFFFFFFF 0100 0C00 0000 0000 0000"
            "00000000 00000000 'a' 0100 0800 0000000000000010"
            "'PK'0506 0000 0000 0100 0100 3B000000 2B000000 0000"));
    // The size is little-endian, 2 to the power of 60 bytes. It must be reported as a full disk,
    // not as bad data, and before the member's file is created.
    EXPECT_THAT([&] { Unzip(); }, testing::Throws<FileError>(testing::Property(&FileError::DiskFull, true)));
    EXPECT_THAT(Files::List(target), testing::IsEmpty());
}

TEST_F(ZipTest, PacksFilesThatUnpackAgainUnlessCancelled) {
    Files::WriteText(device.home.Path("from/note.txt"), "hello");
    EXPECT_THAT([&] { ZipUtil::Zip(archive, {device.home.Path("missing")}); },
                ThrowsMessage<FileError>(HasSubstr("missing")));
    // Only the file's own name is stored: "from" does not come back on unpacking.
    ZipUtil::Zip(archive, {device.home.Path("from/note.txt")});
    const std::atomic<bool> cancel = true;
    // The flag is already set at the start, and the cancelled attempt must not hinder the full one
    // after it.
    EXPECT_THROW(ZipUtil::Unzip(archive, target, &cancel), FileError);
    Unzip();
    EXPECT_EQ(Files::ReadText(target + "/note.txt"), "hello");
}

}  // namespace
