#pragma once

class SceneObject;

namespace BookPlayer {

/// Compiles and links the programs of every material that the meshes and interface graphics under `root` draw with,
/// inactive ones too. A program is otherwise made at its first draw, which takes the software rasteriser some tens
/// of milliseconds: a frame that the child would see stutter. This runs while a loading screen shows anyway.
void PreparePrograms(const SceneObject& root);

/// Has the device keep a spare of the shape of each large picture that the meshes under `root` show. A page change
/// holds the old page's pictures and the new page's at once, so the first one found no spare for its backdrop, and
/// the software rasteriser allocated and cleared one in the middle of the change: some 9 ms for 2304 x 1024. The
/// pages of a book mostly share the shape of their backdrop.
void ReserveSpareTextures(const SceneObject& root);

}  // namespace BookPlayer
