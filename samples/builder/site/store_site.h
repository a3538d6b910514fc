#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "builder/site/site_art.h"
#include "engine/core/bytes.h"
#include "foundation/values/table.h"

namespace BookBuilder {

/// A book as a store's catalogue lists it.
struct ListedBook {
    static constexpr int SCREENS = 3;

    int id = 0;
    std::string language, title;
    /// The colour of its cover and the first of its screenshots, as 0xRRGGBB.
    uint32_t color = 0xF6B26B;
    int version = 1;
    /// Ships with the application, so it opens without a download.
    bool local = false;
    /// "top" lists the book among the top books, at `order`.
    std::string keywords;
    int order = 0;
    /// Whether there are archives with WebP pictures, and archives for devices of medium resolution.
    bool webp = false, medium = false;
    /// Its cover and its screenshots; plain pictures in its colour where they are not given.
    SiteArt::Drawing cover;
    std::vector<SiteArt::Drawing> screens;
};

/// A set of books shown as one tile.
struct ListedCollection {
    std::string id, title, language;
    std::vector<int> books;
    uint32_t color = 0x8FD3C8;
    /// One that is not available is coming soon, and shows the shared banner of such collections.
    bool visible = true, available = true;
    /// A page that the store opens in place of downloading the books.
    std::string openUrl;
    /// Its banner; a plain picture in its colour where it is not given.
    SiteArt::Drawing banner;
};

/// A banner for something outside the store, shown under the shelves of the languages that list it.
struct ListedPromo {
    std::string id, url;
    std::vector<std::string> languages;
    SiteArt::Drawing picture;
};

/// A page of the store's own outside it, which the parents' page of the language links to.
struct ListedLink {
    std::string id, title, url, language;
};

/// What a content server holds for one store: the catalogue "data.bor", and the covers, screenshots, banners and
/// pictures that the store asks for, under every name and at the size that a device of each class asks for. The book
/// archives are written book by book.
///     StoreSite site;
///     site.Add(ListedBook{.id = 1, .language = "en", .title = "Owl"}).Add(ListedCollection{...});
///     site.Write(root + "/stores/main");
///     site.WriteBookArchives(root + "/stores/main", 1, bookFolder);
class StoreSite {
public:
    StoreSite& Add(ListedBook book);
    StoreSite& Add(ListedCollection collection);
    StoreSite& Add(ListedPromo promo);
    StoreSite& Add(ListedLink link);

    const std::vector<ListedBook>& Books() const { return books; }
    const ListedBook& Listed(int id) const;

    Table Catalogue() const;
    /// Writes the catalogue and the pictures into `store`, the store's folder on the server.
    void Write(const std::string& store) const;
    /// Packs `files` as each archive of the book, under "files/" of `store`.
    void WriteArchives(const std::string& store, int id, const std::vector<std::string>& files) const;
    /// The same with the archive's members given by their paths in it.
    void WriteArchives(const std::string& store, int id, const std::map<std::string, Bytes>& members) const;
    /// Zips a book folder, without an enclosing folder, as each archive of the book.
    void WriteBookArchives(const std::string& store, int id, const std::string& bookFolder) const;

    /// The names under "files/" that the content manager asks for, for each platform, format and device class.
    static std::vector<std::string> ArchiveNames(const ListedBook& book);

    /// The picture suffixes of the device classes, low to high.
    static const std::vector<std::string>& Suffixes();

private:
    void WriteBooksPictures(const std::string& store) const;
    void WritePictures(const std::string& store, const ListedBook& book) const;
    void WriteStorePictures(const std::string& store) const;

    std::vector<ListedBook> books;
    std::vector<ListedCollection> collections;
    std::vector<ListedPromo> promos;
    std::vector<ListedLink> links;
};

}  // namespace BookBuilder
