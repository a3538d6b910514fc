#pragma once

#include <string_view>

namespace BookPlayer {

/// The one switch that depends on the graphics device: whether particles fade where they meet solid things.
class QualityManager {
public:
    /// The shader level of the OpenGL ES 3 devices that the engine draws with.
    static constexpr int GLES3_SHADER_LEVEL = 35;

    /// Decides for the device that the application draws with.
    QualityManager();
    QualityManager(int shaderLevel, std::string_view deviceName);

    /// Shader level 30 and more, except on the old PowerVR SGX chips up to the 542.
    static bool SoftParticlesSupported(int shaderLevel, std::string_view deviceName);

    bool softParticlesEnabled;
};

}  // namespace BookPlayer
