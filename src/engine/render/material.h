#pragma once

#include <optional>

#include "engine/render/shader.h"

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and the values to draw with. What a material does not set comes from the global values, then from the
/// shader's defaults. Assigning one material to another copies everything, the shader included.
class Material : public ShaderValues {
public:
    /// Logs "Shader not found: " and gives null when there is no such shader.
    static MaterialPtr Create(std::string_view shaderName);

    explicit Material(const Shader& shader) : shader(&shader) {}

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *shader; }
    /// The values stay.
    void SetShader(const Shader& value) { shader = &value; }
    bool HasProperty(PropertyId name) const { return shader->HasProperty(name); }

    float GetFloat(PropertyId name) const { return GetVector(name).x; }
    Color GetColor(PropertyId name) const;
    Vec4 GetVector(PropertyId name, Vec4 fallback = {}) const;
    Mat4 GetMatrix(PropertyId name) const;
    const TexturePtr& GetTexture(PropertyId name) const;

    const TexturePtr& MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(TexturePtr texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    Vec2 TextureScale(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vec2 scale);
    Vec2 TextureOffset(PropertyId texture) const;
    void SetTextureOffset(PropertyId texture, Vec2 offset);

    /// A keyword is defined for the shader's source while it is on.
    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const;

    /// The shader's queue unless one has been set.
    int Queue() const { return queue.value_or(shader->Queue()); }
    void SetQueue(int value) { queue = value; }

    Program* GetProgram() const { return shader->ProgramFor(keywords); }

    /// Whether drawing with the other material would look the same: same shader, keywords, queue and values. Books
    /// give each quad a material of its own, and pieces of equal ones may still share a draw.
    bool DrawsLike(const Material& other) const;

private:
    const Shader* shader;
    std::vector<std::string> keywords;
    std::optional<int> queue;
};
