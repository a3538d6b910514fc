#pragma once

class Scenes;

/// Registers every named scene. Their builders read `Service<Configuration>()` and `Service<CommandLine>()`.
void RegisterScenes(Scenes& scenes);
