/*
 * Collects a book's fields, scenes and files in memory and writes them out as a folder. The Add
 * methods fill `files` by name, and Bundle groups names that are already there. Write encodes the
 * table from ToTable as the data file, packs each bundle into an archive and writes the remaining
 * files singly. ToTable and Write must agree on which files are bundled, as the one lists what the
 * other puts in the folder.
 */
#include "builder/book.h"

#include <zip.h>

#include <filesystem>
#include <stdexcept>

#include "engine/io/files.h"
#include "foundation/codecs/bor.h"
#include "foundation/codecs/lzf.h"

namespace BookBuilder {
namespace {

const std::string BUNDLE_EXTENSION = ".bundle";
// The folder inside a bundle's archive under which PackBundle puts each member.
const std::string MEMBER_FOLDER = "assets/files/";

}  // namespace

Book::Book(std::string uuid, int id) : fields(Table::New()) {
    fields.Set("converter_version", CONVERTER_VERSION);
    fields.Set("uuid", std::move(uuid));
    fields.Set("id", id);
    fields.Set("type", "2d");
}

Book& Book::Set(std::string key, Value value) {
    fields.Set(std::move(key), std::move(value));
    return *this;
}

Book& Book::Add(Scene scene) {
    scenes.push_back(std::move(scene));
    return *this;
}

// A second file of the same name replaces the first.
Book& Book::AddFile(std::string filename, Bytes content) {
    files[std::move(filename)] = std::move(content);
    return *this;
}

// The file's name is the key with the format's extension, and Bundle has to be given that full
// name.
Book& Book::AddPicture(const std::string& key, const Picture& picture, ImageFormat format) {
    return AddFile(key + ExtensionOf(format), picture.Encode(format));
}

// Adds the cut's table as one file and each atlas as a picture, numbered from 0 in the order of
// the cut.
Book& Book::AddJigsaw(const std::string& type, const JigsawCut& cut) {
    AddFile(JigsawTableKey(type) + ".bor", BOR::Encode(cut.table));
    for (std::size_t i = 0; i < cut.atlases.size(); ++i) {
        AddPicture(JigsawAtlasKey(type, static_cast<int>(i)), Picture(cut.atlases[i]));
    }
    return *this;
}

Book& Book::AddSound(const std::string& key, std::span<const float> samples, SoundFormat format) {
    return AddFile(key + ExtensionOf(format), EncodeSound(samples, format));
}

// The files must be added before they are bundled. All are checked before anything is stored, so a
// throw leaves the book as it was, and Write can rely on finding every member. A name used again
// replaces the earlier bundle.
Book& Book::Bundle(const std::string& name, const std::vector<std::string>& members) {
    for (const std::string& member : members) {
        if (!files.contains(member)) throw std::invalid_argument("the bundle " + name + " lacks its file " + member);
    }
    bundles[name] = members;
    return *this;
}

Table Book::ToTable() const {
    Table table = fields.Copy();
    List sceneTables;
    for (const Scene& scene : scenes) sceneTables.Add(scene.ToTable());
    table.Set("scenes", sceneTables);

    // Bundled files are listed under their group and not singly. With files a, b and c and a
    // bundle x of a and b, "files" becomes c and x.bundle, and "groups" has x with a and b.
    std::map<std::string, bool> bundled;
    Table groups = Table::New();
    for (const auto& [name, members] : bundles) {
        List names;
        for (const std::string& member : members) {
            names.Add(member);
            bundled[member] = true;
        }
        groups.Set(name, names);
    }
    List fileNames = List::New();
    for (const auto& [name, content] : files) {
        if (!bundled.contains(name)) fileNames.Add(name);
    }
    for (const auto& [name, members] : bundles) fileNames.Add(name + BUNDLE_EXTENSION);
    // A "files" or "groups" field that the caller has set wins over the computed one.
    if (!fields.Has("files")) table.Set("files", fileNames);
    if (!bundles.empty() && !fields.Has("groups")) table.Set("groups", groups);
    return table;
}

void Book::Write(const std::string& folder, DataFile format) const {
    std::filesystem::create_directories(folder);
    const Bytes data = BOR::Encode(ToTable());
    if (format == DataFile::Plain) {
        Files::Write(folder + "/out.data", data);
    } else {
        Files::Write(folder + "/out.datalzf", Lzf::Compress(data));
    }
    // The same division as in ToTable: a file in a bundle is not written singly, and one in two
    // bundles is packed into both.
    std::map<std::string, bool> bundled;
    for (const auto& [name, members] : bundles) {
        std::map<std::string, Bytes> packed;
        for (const std::string& member : members) {
            packed[member] = files.at(member);
            bundled[member] = true;
        }
        Files::Write(folder + "/" + name + BUNDLE_EXTENSION, PackBundle(packed));
    }
    for (const auto& [name, content] : files) {
        if (bundled.contains(name)) continue;
        const std::string path = folder + "/" + name;
        // A file's name may contain folders of its own, which have to exist before the file is
        // written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        Files::Write(path, content);
    }
}

Bytes PackBundle(const std::map<std::string, Bytes>& members) {
    std::map<std::string, Bytes> stored;
    for (const auto& [name, bytes] : members) stored[MEMBER_FOLDER + name] = bytes;
    return PackZip(stored);
}

// Builds the archive in memory, with libzip writing to a buffer source instead of a file. Entries
// follow the map's order, sorted by name.
Bytes PackZip(const std::map<std::string, Bytes>& members) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) throw std::runtime_error(std::string("no archive could be made: ") + zip_error_strerror(&error));
    // Closing or discarding the archive gives up its reference to the buffer. This second one
    // keeps the buffer alive so that the result can be read, and it is why each path from here on
    // frees the buffer itself.
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : members) {
        // The last 0 leaves the bytes with the caller, and libzip reads them only in zip_close, so
        // `members` must stay unchanged until then.
        zip_source_t* member = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), member, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over a member's source only when adding it succeeds; after a
            // failure it is still ours to free.
            zip_source_free(member);
            zip_discard(archive);
            zip_source_free(buffer);
            throw std::runtime_error("the archive could not take " + name);
        }
        // Members are stored without compression.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // The archive is really written here. If that fails it stays open, and so it must be
    // discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::runtime_error("the archive could not be written");
    }
    Bytes packed;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        packed.resize(stat.size);
        zip_source_read(buffer, packed.data(), stat.size);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return packed;
}

}  // namespace BookBuilder
