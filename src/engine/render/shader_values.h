#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"

/// The name of a shader's uniform, reduced to a number. Write the name itself wherever one is asked for.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) { Mix(name); }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    /// The vector that goes with a texture, named "<texture>_ST": its scale in xy and its offset in zw.
    constexpr PropertyId Placement() const { return PropertyId(*this).Mix("_ST"); }

    bool operator==(const PropertyId&) const = default;

private:
    constexpr PropertyId& Mix(std::string_view text) {
        for (char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * FNV_PRIME;
        return *this;
    }

    static constexpr uint64_t FNV_BASIS = 14695981039346656037u, FNV_PRIME = 1099511628211u;

    uint64_t hash = FNV_BASIS;
};

inline constexpr PropertyId MAIN_TEXTURE = "_MainTex";
/// The placement of a texture that is neither scaled nor offset.
inline constexpr Vec4 PLAIN_PLACEMENT{1, 1, 0, 0};

/// Values for shaders, by name. A float is the x of a vector, and a colour is a vector too.
class ShaderValues {
public:
    void SetFloat(PropertyId name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(PropertyId name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(PropertyId name, Vec4 value);
    void SetMatrix(PropertyId name, const Mat4& value);
    /// A null texture samples as white.
    void SetTexture(PropertyId name, TexturePtr value);

    // Null for what has not been set.
    const Vec4* FindVector(PropertyId name) const;
    const Mat4* FindMatrix(PropertyId name) const;
    const TexturePtr* FindTexture(PropertyId name) const;

    /// The same values, set in the same order.
    bool operator==(const ShaderValues&) const = default;

private:
    template <class Value>
    using Table = std::vector<std::pair<PropertyId, Value>>;

    Table<Vec4> vectors;
    Table<Mat4> matrices;
    Table<TexturePtr> textures;
};
