/*
 * Answers what value a material has for a property, and keeps its keywords. A getter asks the
 * material itself, then the shader globals, then the shader's defaults, and falls back to a plain
 * value. Setters write to the material alone.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/log.h"

namespace {

// GetTexture returns a reference, so its empty answer must outlive the call.
const TexturePtr NO_TEXTURE;

// Taking the finder as a member pointer lets one search order serve vectors, matrices and
// textures. Returns null when no layer has the property.
template <class Value>
const Value* Resolve(const Material& material, const Value* (ShaderValues::*find)(PropertyId) const, PropertyId name) {
    if (const Value* own = (material.*find)(name)) return own;
    if (const Value* global = (Shader::Globals().*find)(name)) return global;
    return (material.GetShader().Defaults().*find)(name);
}

}  // namespace

// An unknown name is logged and gives null, which the caller has to expect.
MaterialPtr Material::Create(std::string_view shaderName) {
    if (const Shader* shader = Shader::Find(shaderName)) return std::make_shared<Material>(*shader);
    Log::Error("Shader not found: {}", shaderName);
    return nullptr;
}

Color Material::GetColor(PropertyId name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(PropertyId name, Vec4 fallback) const {
    const Vec4* value = Resolve(*this, &ShaderValues::FindVector, name);
    return value ? *value : fallback;
}

Mat4 Material::GetMatrix(PropertyId name) const {
    const Mat4* value = Resolve(*this, &ShaderValues::FindMatrix, name);
    return value ? *value : Mat4();
}

const TexturePtr& Material::GetTexture(PropertyId name) const {
    const TexturePtr* value = Resolve(*this, &ShaderValues::FindTexture, name);
    return value ? *value : NO_TEXTURE;
}

Vec2 Material::TextureScale(PropertyId texture) const {
    return GetVector(texture.Placement(), PLAIN_PLACEMENT);
}

// One vector holds the scale in x and y and the offset in z and w, so the other half is read back
// first. An offset that came from the globals or defaults thereby becomes the material's own, and
// no longer follows them.
void Material::SetTextureScale(PropertyId texture, Vec2 scale) {
    SetVector(texture.Placement(), {scale, TextureOffset(texture)});
}

Vec2 Material::TextureOffset(PropertyId texture) const {
    const Vec4 placement = GetVector(texture.Placement(), PLAIN_PLACEMENT);
    return {placement.z, placement.w};
}

void Material::SetTextureOffset(PropertyId texture, Vec2 offset) {
    SetVector(texture.Placement(), {TextureScale(texture), offset});
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (HasKeyword(keyword) == on) return;
    // The list stays sorted and free of duplicates, which the binary search needs. After the test
    // above, this is either the place to insert or the keyword to erase.
    const auto place = std::lower_bound(keywords.begin(), keywords.end(), keyword);
    on ? keywords.emplace(place, keyword) : keywords.erase(place);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::binary_search(keywords.begin(), keywords.end(), keyword);
}

// Compares the materials' own values, not the resolved ones: a material that sets a value equal to
// the default differs from one that leaves it unset. Sorted keywords make the order in which they
// were switched on irrelevant.
bool Material::DrawsLike(const Material& other) const {
    return this == &other || (shader == other.shader && keywords == other.keywords && queue == other.queue &&
                              static_cast<const ShaderValues&>(*this) == other);
}
