#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/values/table.h"

/// The catalogue. Its records are shared and never change; their constructors throw `DataError` for bad data.
namespace BookStore::Structure {

struct Book {
    Book(const Table& data, std::string language);
    virtual ~Book() = default;

    // What this device knows of the book. It is kept in preferences by id, so it outlives the catalogue.
    bool IsNew() const;
    void SetIsNew(bool value) const;
    /// -1 for a book that was never downloaded.
    int DownloadedVersion() const;
    void SetDownloadedVersion(int value) const;
    /// A copy of another version has been downloaded.
    bool IsUpdated() const;
    int ReadsCount() const;
    void SetReadsCount(int value) const;

    std::string keywords;
    int order, version, imagesVersion, screensCount, id;
    std::string title;
    std::string language;
    /// File names by build name, and what they say about the variants on the server.
    std::map<std::string, std::vector<std::string>> builds;
    bool isWebP = false, hasMedium = false;
};

using BookPtr = std::shared_ptr<const Book>;
/// The first record read for each id.
using BooksById = std::map<int, BookPtr>;

struct Collection {
    Collection(const Table& data, std::string language, const BooksById& known);
    virtual ~Collection() = default;

    std::string Image() const;

    std::string id, title, language;
    bool visible, available;
    std::string imageName;
    int imageVersion;
    /// An id that names no book leaves a null entry.
    std::vector<BookPtr> books;
};

using CollectionPtr = std::shared_ptr<const Collection>;

struct CrossPromo {
    explicit CrossPromo(const Table& data);

    std::string id, url, image;
    int imageVersion;
    bool visible;
};

using CrossPromoPtr = std::shared_ptr<const CrossPromo>;

/// A link, such as a social page.
struct Task {
    explicit Task(const Table& data);

    std::string id, title, description, url, image;
};

}  // namespace BookStore::Structure
