#pragma once

class SceneObject;

/// "player-test": the player with the book makers' panels along the screen's edges, out of the page's way.
void BuildPlayerTestScene(SceneObject& root);
/// "webp-test": pictures from the streaming assets, loaded through the picture decoders.
void BuildWebPTestScene(SceneObject& root);
