#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/jigsaw_cut.h"
#include "builder/media.h"
#include "builder/records.h"

namespace BookBuilder {

/// How the project table is stored: "out.data" as it is, or LZF-compressed as "out.datalzf".
enum class DataFile { Plain, Lzf };

/// A whole book: the project's keys, its scenes, its media files and its bundles. `Write` makes its folder.
///     Book book("owl-book");
///     book.Add(Scene("Page 1", "scene2d", 10).Add(Node("owl", 11).Component("mesh", QuadLook("owl", {4, 4}))));
///     book.AddPicture("owl", Picture(64, 64, BROWN));
///     book.Write(folder);
class Book {
public:
    static constexpr int CONVERTER_VERSION = 4;

    explicit Book(std::string uuid, int id = 1);

    /// Any key of the project: "type", "locales", "built_at", "settings", or a wrong value for a test.
    Book& Set(std::string key, Value value);
    Book& Add(Scene scene);

    /// A file of the folder, under its name with extension.
    Book& AddFile(std::string filename, Bytes content);
    /// Writes the picture as `key` and the format's extension.
    Book& AddPicture(const std::string& key, const Picture& picture, ImageFormat format = ImageFormat::Png);
    Book& AddSound(const std::string& key, std::span<const float> samples, SoundFormat format = SoundFormat::Wav);
    /// The piece table and atlases of a jigsaw cut, under the keys that a jigsaw popup of `type` reads.
    Book& AddJigsaw(const std::string& type, const JigsawCut& cut);
    /// Moves files added before into the bundle file "<name>.bundle", which "groups" lists.
    Book& Bundle(const std::string& name, const std::vector<std::string>& members);

    /// The project table, as the data file holds it.
    Table ToTable() const;
    /// Writes the data file, the media files and the bundles into `folder`, which is made when missing.
    void Write(const std::string& folder, DataFile format = DataFile::Plain) const;

private:
    Table fields;
    std::vector<Scene> scenes;
    std::map<std::string, Bytes> files;
    std::map<std::string, std::vector<std::string>> bundles;
};

/// The bytes of a bundle: a zip whose members are stored under "assets/files/" and their names.
Bytes PackBundle(const std::map<std::string, Bytes>& members);
/// The bytes of a zip that stores each member under its path, as "jigsaw/morning/0.png".
Bytes PackZip(const std::map<std::string, Bytes>& members);

}  // namespace BookBuilder
