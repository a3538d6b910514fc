#pragma once

class Material;
class SceneObject;

namespace BookPlayer {

class Project;

/// Compiles and links the programs of every material that the meshes and interface graphics under `root` draw with,
/// inactive ones too. A program is otherwise made at its first draw, which takes the software rasteriser some tens
/// of milliseconds: a frame that the child would see stutter. This runs while a loading screen shows anyway.
void PreparePrograms(const SceneObject& root);

/// Rehearses (see `RenderSystem::Rehearse`) the draws of each scene's meshes through the scene's camera, with the
/// pictures they have by now. A page's text, for one, would otherwise have the software rasteriser build its code in
/// the middle of the page change that brings it: 5 to 9 ms. This runs while a loading screen shows anyway.
void RehearseScenes(const Project& project);

/// Rehearses (see `RenderSystem::Rehearse`) a draw with the material and the pictures it has by now, as a flat page
/// draws it. The first draw of a new kind of material otherwise has the software rasteriser build its code in the
/// frame that shows it, which is in the middle of a page change: 5 to 8 ms for a glow.
void RehearseDraw(const Material& material);

/// Has the device keep a spare of the shape of each large picture that the meshes under `root` show. A page change
/// holds the old page's pictures and the new page's at once, so the first one found no spare for its backdrop, and
/// the software rasteriser allocated and cleared one in the middle of the change: some 9 ms for 2304 x 1024. The
/// pages of a book mostly share the shape of their backdrop.
void ReserveSpareTextures(const SceneObject& root);

}  // namespace BookPlayer
