/*
 * Finds and removes one book's folders and archives, in both archive formats.
 */
#include "store/content/book_files.h"

#include "engine/io/files.h"

namespace BookStore {

bool BookFiles::AnyExists() const {
    return Files::Exists(folder) || Files::Exists(Scratch()) || Files::Exists(Archive(false)) ||
           Files::Exists(Archive(true));
}

void BookFiles::RemoveFolders() const {
    Files::Remove(Scratch());
    // The rename needs the scratch name free, hence the removal before it as well as after.
    if (Files::Exists(folder)) Files::Move(folder, Scratch());
    Files::Remove(Scratch());
}

void BookFiles::RemoveArchives() const {
    Files::Remove(Archive(false));
    Files::Remove(Archive(true));
}

}  // namespace BookStore
