#pragma once

#include "foundation/prefs/prefs.h"

namespace BookStore {

/// Saves a store. When the disk refuses, that is logged and the store stays dirty for the next save, so that whatever
/// asked for the save can go on.
void TrySave(Prefs::Data& store);

}  // namespace BookStore
