// Archives, as books arrive in them: unpacked to a folder by the zip plug-in, and read member by member as a bundle.
#include <zip.h>

#include <filesystem>

#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "foundation/device/zip_plugin.h"
#include "foundation/values/data_error.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/harness.h"

namespace {

/// Past this many members the rest are left unread: they add time, not paths.
constexpr zip_int64_t MEMBERS_READ = 64;

Harness* harness = nullptr;

/// The members' names, as the archive's directory gives them.
std::vector<std::string> Names(const Bytes& bytes) {
    std::vector<std::string> names;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return names;
    }
    const zip_int64_t count = std::min(zip_get_num_entries(archive, 0), MEMBERS_READ);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(archive, i, 0)) names.emplace_back(name);
    }
    zip_discard(archive);
    zip_error_fini(&error);
    return names;
}

/// Unpacks two folders deep into a folder of its own, and checks that nothing was written beside the target, nor
/// further up, and that no link was made.
void Unpack(const Bytes& bytes) {
    namespace fs = std::filesystem;
    const std::string& home = harness->device.home.Path();
    const std::string work = home + "/unzip", archive = work + "/in.zip", target = work + "/a/out";
    fs::remove_all(work);
    Files::Write(archive, bytes);
    const std::vector<std::string> homeBefore = Files::List(home);
    try {
        ZipPlugin::Unzip(archive, target);
    } catch (const DataError&) {
    } catch (const FileError&) {
    }
    for (const auto& entry : fs::recursive_directory_iterator(work)) {
        if (entry.is_symlink()) Finding("unpacking made a link:", entry.path().string());
        const std::string path = entry.path().string();
        if (path != archive && !target.starts_with(path) && !path.starts_with(target + "/")) {
            Finding("unpacking wrote outside its folder:", path);
        }
    }
    if (Files::List(home) != homeBefore) Finding("unpacking wrote outside its folder, further up");
    fs::remove_all(work);
}

void ReadAsBundle(const Bytes& bytes) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(bytes);
    if (!bundle) return;
    for (const std::string& name : Names(bytes)) bundle->Read(name);
    bundle->Read("missing");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareTestProcess();
    harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes bytes(data, data + size);
    Unpack(bytes);
    ReadAsBundle(bytes);
    return 0;
}
