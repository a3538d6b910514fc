#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/shader_values.h"

class Material;

/// The uniforms that the engine fills in.
namespace BuiltIn {
inline constexpr PropertyId OBJECT_TO_WORLD = "_ObjectToWorld", WORLD_TO_VIEW = "_WorldToView",
                            WORLD_TO_CLIP = "_WorldToClip", CAMERA_POSITION = "_CameraPosition",
                            CAMERA_CLIPPING = "_CameraClipping", CAMERA_DEPTH = "_CameraDepthTexture";
}

/// A compiled shader, which remembers the values of its uniforms so that only changes reach the device.
class Program {
public:
    /// `source` holds both stages, under VERTEX and FRAGMENT. Throws `std::runtime_error` with the compiler's words.
    explicit Program(const std::string& source);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool Reads(PropertyId name) const;
    /// Whether it moves vertices into the world by itself. All others get them there already, which lets the
    /// meshes of many objects share a draw.
    bool NeedsObjectSpace() const { return needsObjectSpace; }
    bool ReadsVertexColor() const { return readsVertexColor; }

    /// Makes it current, with the built-in values and, for all other uniforms, the material's.
    void Use(const ShaderValues& builtIn, const Material& material, const Texture* mainTexture);

private:
    struct Uniform {
        PropertyId name;
        int location;
        unsigned type;
        Vec4 fallback;
        int unit = 0;
        std::optional<Vec4> vector;
        std::optional<Mat4> matrix;
    };

    void FindUniforms();
    void Set(Uniform& uniform, Vec4 value);
    void Set(Uniform& uniform, const Mat4& value);

    Ref<Device> device;
    unsigned handle;
    std::vector<Uniform> uniforms;
    bool needsObjectSpace = false, readsVertexColor = false;
};
