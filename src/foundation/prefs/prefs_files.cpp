#include "engine/io/files.h"
#include "engine/platform/platform.h"
#include "foundation/codecs/bin_msg.h"
#include "foundation/prefs/prefs.h"
#include "foundation/values/data_error.h"

namespace Prefs {
namespace {

/// Ids come from books, so the bytes that could end a file name are escaped.
std::string Escaped(std::string_view id) {
    std::string name;
    for (const char byte : id) {
        const bool endsName = byte == '/' || byte == '\\' || byte == '\0';
        name += endsName ? fmt::format("%{:02X}", static_cast<int>(byte)) : std::string(1, byte);
    }
    return name;
}

/// Keeps a damaged file from being overwritten by the next save, and from overwriting an earlier one.
void SetAside(const std::string& path, const DataError& damage) {
    std::string kept = path + ".damaged";
    for (int number = 2; Files::Exists(kept); ++number) kept = fmt::format("{}.damaged-{}", path, number);
    Log::Error("The preferences in {} cannot be read ({}); keeping them as {}", path, damage.what(), kept);
    Guarded([&] { Files::Move(path, kept); });
}

}  // namespace

std::string GetPath(std::string_view id, bool temporary) {
    const PlatformFolders& folders = Service<Platform>().Folders();
    return fmt::format("{}/prefs-{}.txt", temporary ? folders.temporaryCache : folders.persistentData, Escaped(id));
}

std::optional<Bytes> Read(std::string_view id, bool temporary) {
    const std::string path = GetPath(id, temporary);
    if (id.empty() || !Files::IsFile(path)) return std::nullopt;
    return Files::Read(path);
}

void Write(std::string_view id, ByteView bytes, bool temporary) {
    if (!id.empty()) Files::Write(GetPath(id, temporary), bytes);
}

void Remove(std::string_view id, bool temporary) {
    if (!id.empty()) Files::Remove(GetPath(id, temporary));
}

void Save(std::string_view id, const Value& value, bool temporary) {
    Write(id, BinMsg::Encode(value), temporary);
}

Value LoadValue(std::string_view id, bool temporary, size_t* size) {
    const std::optional<Bytes> bytes = Read(id, temporary);
    if (bytes && size) *size = bytes->size();
    try {
        return BinMsg::Decode(bytes.value_or(Bytes()));
    } catch (const DataError& damage) {
        SetAside(GetPath(id, temporary), damage);
        return {};
    }
}

}  // namespace Prefs
