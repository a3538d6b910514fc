/*
 * Stores shader values in small unsorted tables, one for each kind, searched from end to end.
 * Setting a name again overwrites its entry, so names stay unique and keep the order in which they
 * were first set, which equality depends on.
 */
#include "engine/render/shader_values.h"

namespace {

template <class Table>
auto* Find(Table& table, PropertyId name) {
    // Takes its constness from the table, so one template serves both setters and getters.
    decltype(&table.front().second) found = nullptr;
    for (auto& [key, value] : table) {
        if (key == name) found = &value;
    }
    return found;
}

template <class Table, class Value>
void Set(Table& table, PropertyId name, Value value) {
    if (Value* slot = Find(table, name)) {
        *slot = std::move(value);
    } else {
        // This may move the table, so pointers from earlier Find calls must not be kept across a
        // set.
        table.emplace_back(name, std::move(value));
    }
}

}  // namespace

void ShaderValues::SetVector(PropertyId name, Vec4 value) {
    Set(vectors, name, value);
}

void ShaderValues::SetMatrix(PropertyId name, const Mat4& value) {
    Set(matrices, name, value);
}

void ShaderValues::SetTexture(PropertyId name, TexturePtr value) {
    Set(textures, name, std::move(value));
}

const Vec4* ShaderValues::FindVector(PropertyId name) const {
    return Find(vectors, name);
}

const Mat4* ShaderValues::FindMatrix(PropertyId name) const {
    return Find(matrices, name);
}

const TexturePtr* ShaderValues::FindTexture(PropertyId name) const {
    return Find(textures, name);
}
