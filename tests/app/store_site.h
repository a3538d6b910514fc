#pragma once

#include <string>

#include "foundation/values/table.h"

/// What a content server holds for a small store in English and Russian: a catalogue of eight books and four
/// collections (one not yet available, one hidden), a link to a page of its own in each language, a banner for another
/// application in English, with covers, screenshots, banners and book archives, in every picture size.
namespace StoreSite {

inline constexpr int BOOKS = 8;
/// The first English book's id; the others follow. The Russian books are numbered from `FIRST_ID` + `RUSSIAN_OFFSET`.
inline constexpr int FIRST_ID = 101, RUSSIAN_OFFSET = 100;

Table Catalogue();
/// Writes the store `storeId` into `folder`, the server's root.
void Write(const std::string& folder, const std::string& storeId);
/// The title of a book in a language.
std::string Title(int id, const std::string& language);

}  // namespace StoreSite
