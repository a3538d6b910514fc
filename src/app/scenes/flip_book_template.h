#pragma once

class SceneObject;

namespace FlipBook {
class Book;
}

/// Makes `object` the 3D book: a room with a floor and a background, a table, the book lying on it with its shadows,
/// the particles that follow a turning page's corner, the page sound, the colliders of the book and of its closed
/// cover (the object "Cover"), and the camera rig that frames it. The player sets the book's `player`.
///
/// `object` carries `FlipBook::Book`. The cover's object lies flat on the table at ten times the cover's units, so that
/// a page spans world x from 2.5 to 32.5 on either side of the spine; its particles are its siblings, in a space that
/// is upright where the cover's is flat.
FlipBook::Book& BuildFlipBook(SceneObject& object);
