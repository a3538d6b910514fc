#pragma once

class SceneObject;

namespace StoreScenes {

/// The ordinary store, with its shelf of all books.
void BuildStore(SceneObject& root);
/// The shipped edition's store, whose first screen is the shelf of collections.
void BuildEditionStore(SceneObject& root);
/// The gate in front of the edition's store.
void BuildStartUp(SceneObject& root);

}  // namespace StoreScenes
