#pragma once

#include "engine/scene/template.h"
#include "store/screens/shelves/book.h"

/// The book tiles of both shelves: a white card that shows the title until the cover arrives, with its badges.
namespace StoreScreens {

template <class Tile>
Tile& BuildBookTile(SceneObject& object);

/// The plain shelf's tile, and the edition's.
BookStore::UI::Book& BookTile(SceneObject& object);
BookStore::UI::Book& EditionBookTile(SceneObject& object);

}  // namespace StoreScreens
