#include "foundation/device/zip_plugin.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>

#include "engine/io/open_file.h"
#include "engine/platform/platform.h"
#include "engine/platform/plugin_messages.h"
#include "foundation/device/volume.h"
#include "foundation/device/zip_util.h"
#include "foundation/values/data_error.h"

namespace ZipPlugin {
namespace {

constexpr size_t BUFFER_SIZE = 256 << 10;
constexpr int UNIX_MODE_SHIFT = 16;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
    throw DataError(fmt::format("zip: {}: {}", name, reason));
}

Archive Open(const std::string& path, int flags) {
    int code = 0;
    if (zip_t* archive = zip_open(path.c_str(), flags, &code)) return {archive, zip_discard};
    if (code == ZIP_ER_OPEN || code == ZIP_ER_READ) throw FileError("open", path, errno);  // The archive may be sound.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(path, reason);
}

class Unpacker {
public:
    Unpacker(const std::string& archivePath, std::string target, const std::atomic<bool>* cancel)
        // The stricter reading compares each member's own header with its entry in the directory, and the length of
        // the archive's closing comment with the file's end, so that a damaged archive is refused before any writing.
        : archive(Open(archivePath, ZIP_RDONLY | ZIP_CHECKCONS)), target(std::move(target)), cancel(cancel) {}

    void Run() {
        const int64_t count = zip_get_num_entries(archive.get(), 0);
        std::vector<Member> members;
        members.reserve(static_cast<size_t>(std::max<int64_t>(count, 0)));
        for (int64_t i = 0; i < count; ++i) members.push_back(Examine(i));
        Files::CreateFolder(target);
        CheckRoom(members);
        for (const Member& member : members) Unpack(member);
        Report(100);
    }

private:
    struct Member {
        uint64_t index, size;
        std::string name, path;
        bool isFolder;
    };

    Member Examine(uint64_t index) {
        zip_stat_t facts;
        if (zip_stat_index(archive.get(), index, 0, &facts) != 0) Fail(target, zip_strerror(archive.get()));
        const std::string name = facts.name;
        const bool isFolder = name.ends_with('/');
        const std::optional<std::string> path = name == "./" ? target : Files::JoinUnder(target, name);
        if (!path) Fail(name, "it would land outside the target folder");
        if (IsLink(index)) Fail(name, "it is a link");
        return {index, isFolder ? 0 : facts.size, name, *path, isFolder};
    }

    bool IsLink(uint64_t index) {
        uint8_t system = 0;
        uint32_t attributes = 0;
        zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes);
        return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> UNIX_MODE_SHIFT);
    }

    void CheckRoom(const std::vector<Member>& members) {
        const uint64_t room = Volume::Holding(target).free;
        for (const Member& member : members) {
            if (member.size > room - total) throw FileError("unpack into", target, ENOSPC);
            total += member.size;
        }
    }

    void Unpack(const Member& member) {
        Files::CreateFolder(member.isFolder ? member.path : Files::FolderOf(member.path));
        if (member.isFolder) return;
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(zip_fopen_index(archive.get(), member.index, 0),
                                                                       zip_fclose);
        if (!source) Fail(member.name, zip_strerror(archive.get()));
        OpenFile file(member.path, OpenFile::Mode::Replace);
        uint64_t left = member.size;
        // libzip compares the checksum in the read that finds the end, so reading goes on until then.
        while (const size_t size = Read(*source, member)) {
            if (size > left) Fail(member.name, "it is longer than it declares");
            file.Write({buffer.data(), size});
            left -= size;
            written += size;
            Report(static_cast<int>(written * 100 / total));
        }
        if (left > 0) Fail(member.name, "it is shorter than it declares");
    }

    size_t Read(zip_file_t& source, const Member& member) {
        if (cancel && *cancel) throw FileError("unpack into", target, ECANCELED);
        const int64_t size = zip_fread(&source, buffer.data(), buffer.size());
        if (size < 0) Fail(member.name, zip_file_strerror(&source));
        return size;
    }

    void Report(int percentage) {
        if (std::exchange(reported, percentage) == percentage) return;
        Service<Platform>().Messages().Send(ZipUtil::PROGRESS_RECEIVER, ZipUtil::PROGRESS_METHOD,
                                            fmt::format("{}|{}", target, percentage));
    }

    Archive archive;
    std::string target;
    const std::atomic<bool>* cancel;
    Bytes buffer = Bytes(BUFFER_SIZE);
    uint64_t total = 0, written = 0;
    int reported = -1;
};

void AddFile(zip_t* archive, const std::string& path) {
    if (!Files::IsFile(path)) throw FileError("pack", path, ENOENT);
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
    if (source && zip_file_add(archive, Files::NameOf(path).c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) return;
    zip_source_free(source);
    Fail(path, zip_strerror(archive));
}

}  // namespace

void Unzip(const std::string& archivePath, const std::string& target, const std::atomic<bool>* cancel) {
    Unpacker(archivePath, target, cancel).Run();
}

void Zip(const std::string& archivePath, const std::vector<std::string>& files) {
    Archive archive = Open(archivePath, ZIP_CREATE | ZIP_TRUNCATE);
    for (const std::string& file : files) AddFile(archive.get(), file);
    if (zip_close(archive.get()) != 0) Fail(archivePath, zip_strerror(archive.get()));
    (void)archive.release();  // Closing has freed it.
}

}  // namespace ZipPlugin
