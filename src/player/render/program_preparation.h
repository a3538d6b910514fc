#pragma once

class SceneObject;

namespace BookPlayer {

/// Compiles and links the programs of every material that the meshes and interface graphics under `root` draw with,
/// inactive ones too. A program is otherwise made at its first draw, which takes the software rasteriser some tens
/// of milliseconds: a frame that the child would see stutter. This runs while a loading screen shows anyway.
void PreparePrograms(const SceneObject& root);

}  // namespace BookPlayer
