/*
 * Saves a preferences store and absorbs only a `FileError`; any other exception still reaches the
 * caller.
 */
#include "store/saving.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

void BookStore::TrySave(Prefs::Data& store) {
    try {
        store.Save();
    } catch (const FileError& error) {
        Log::Error("Preferences were not saved: {}", error.what());
    }
}
