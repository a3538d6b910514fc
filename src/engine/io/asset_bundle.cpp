/*
 * Opens a zip file straight from memory and unpacks its members on demand. Open hands out a bundle
 * only when libzip accepted the bytes, so the other methods can count on an archive. Both loaders
 * go through Read, which holds a lock while it unpacks, and decode after the lock is released.
 */
#include "engine/io/asset_bundle.h"

#include <zip.h>

#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "engine/io/requests/content.h"

namespace {
constexpr zip_uint64_t MAX_MEMBER_BYTES = 256 << 20;
}

AssetBundle::AssetBundle(Bytes file) : bytes(std::move(file)) {
    // The zero leaves ownership of the buffer with this object. libzip reads it in place, so the
    // bytes must not change or move while the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (source && !bytes.empty()) archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // An opened archive owns its source and frees it when discarded. After a failed opening it
    // still has to be freed here.
    if (!archive) zip_source_free(source);
}

AssetBundle::~AssetBundle() {
    zip_discard(archive);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(Bytes bytes) {
    const std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(bytes)));
    return bundle->archive ? bundle : nullptr;
}

std::optional<Bytes> AssetBundle::Read(const std::string& name) const {
    const std::lock_guard lock(reading);
    zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    // An exact match goes first, so that it wins over a member that differs only in case.
    if (index < 0) index = zip_name_locate(archive, name.c_str(), ZIP_FL_NOCASE);
    zip_stat_t facts;
    if (index < 0 || zip_stat_index(archive, index, 0, &facts) != 0 || facts.size > MAX_MEMBER_BYTES) return {};

    // Declared after the lock, so the member is closed before another thread may use the archive.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> member(zip_fopen_index(archive, index, 0), zip_fclose);
    Bytes content(facts.size);
    uint8_t excess = 0;
    if (!member || std::cmp_not_equal(zip_fread(member.get(), content.data(), content.size()), facts.size)) return {};
    // The checksum is only compared by a read that meets the end.
    if (zip_fread(member.get(), &excess, 1) != 0) return {};
    return content;
}

std::shared_ptr<AudioClip> AssetBundle::LoadClip(const std::string& name) const {
    const std::optional<Bytes> file = Read(name);
    return file ? AudioClip::Decode(*file, Files::NameOf(name)) : nullptr;
}

std::shared_ptr<Texture> AssetBundle::LoadTexture(const std::string& name) const {
    const std::optional<Bytes> file = Read(name);
    return file ? TextureOrNull(DecodeOrEmpty(*file)) : nullptr;
}
