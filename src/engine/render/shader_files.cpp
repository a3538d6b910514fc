/*
 * Finds the shader declarations in a folder tree and turns each into one declaration, plus one for
 * each of its variants. Sources are read separately, on request, with their includes pasted in.
 * Every path here is relative to the shaders folder, and only FullPath turns it into one that can
 * be opened. Errors in a declaration are thrown up to ReadFolder, which logs them.
 */
#include "engine/render/shader_files.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view DECLARATION_EXTENSION = ".json";

std::string FullPath(const std::string& path) {
    return Assets::Path("shaders/" + path);
}

/// `words` name the enumeration's values, in their order.
template <class Enum>
Enum ReadWord(const Json& json, const char* key, std::initializer_list<std::string_view> words, Enum fallback) {
    if (!json.contains(key)) return fallback;
    const auto found = std::find(words.begin(), words.end(), json[key].get<std::string>());
    if (found == words.end()) throw std::runtime_error(fmt::format("\"{}\" cannot be {}", key, json[key].dump()));
    // The position becomes the value: "additive" is at 2, which is Blend::Additive. Reordering
    // either the words or the enumeration alone would change what files mean.
    return static_cast<Enum>(found - words.begin());
}

RenderState ReadState(const Json& json) {
    const RenderState usual;
    return {.blend = ReadWord(json, "blend", {"off", "alpha", "additive", "multiply"}, usual.blend),
            .cull = ReadWord(json, "cull", {"off", "back", "front"}, usual.cull),
            .depthTest = json.value("depthTest", usual.depthTest),
            .depthWrite = json.value("depthWrite", usual.depthWrite),
            .depthOffset = json.value("depthOffset", usual.depthOffset)};
}

Vec4 ReadVector(const Json& json) {
    // A plain number becomes the x of the vector, as ShaderValues::SetFloat stores it.
    if (!json.is_array()) return {json.get<float>(), 0, 0, 0};
    Vec4 vector;
    // Entries after the fourth are ignored.
    for (int i = 0; i < std::min<int>(json.size(), Vec4::length()); ++i) vector[i] = json[i].get<float>();
    return vector;
}

ShaderDeclaration ReadDeclaration(const Json& json) {
    ShaderDeclaration declaration{.name = json.at("name"),
                                  .sourcePath = json.at("source"),
                                  .defines = json.value("defines", std::vector<std::string>()),
                                  .state = ReadState(json),
                                  .queue = json.value("queue", RenderQueue::TRANSPARENT)};
    const Json defaults = json.value("defaults", Json::object());
    for (const auto& entry : defaults.items()) {
        declaration.defaults.SetVector(std::string_view(entry.key()), ReadVector(entry.value()));
    }
    return declaration;
}

ShaderDeclaration ReadVariant(const ShaderDeclaration& base, Json json, const std::string& suffix, const Json& patch) {
    // The patch overrides single keys and the rest stay as in the base; a null in it removes a
    // key. `json` is a copy, so variants do not affect each other.
    json.merge_patch(patch);
    ShaderDeclaration variant = ReadDeclaration(json);
    variant.name = base.name + suffix;
    // Merging replaces arrays whole, so the base's defines are added back: a base with A and a
    // variant with B give B, A.
    variant.defines.insert(variant.defines.end(), base.defines.begin(), base.defines.end());
    return variant;
}

void ReadFile(const std::string& path, std::vector<ShaderDeclaration>& declarations) {
    Json json = Json::parse(Files::ReadText(FullPath(path)));
    // Does nothing when the file names a source itself. Otherwise "ui/page.json" gets
    // "ui/page.glsl".
    json.emplace("source", path.substr(0, path.size() - DECLARATION_EXTENSION.size()) + ".glsl");
    // A copy, not a reference, because adding the variants may reallocate the vector.
    const ShaderDeclaration base = declarations.emplace_back(ReadDeclaration(json));
    const Json variants = json.value("variants", Json::object());
    for (const auto& entry : variants.items()) {
        declarations.push_back(ReadVariant(base, json, entry.key(), entry.value()));
    }
}

void ReadFolder(const std::string& folder, std::vector<ShaderDeclaration>& declarations) {
    for (const std::string& name : Files::List(FullPath(folder))) {
        const std::string path = folder + name;
        // Caught for each file, so that one bad declaration does not stop the others from loading.
        try {
            if (name.ends_with(DECLARATION_EXTENSION)) ReadFile(path, declarations);
        } catch (const std::exception& error) {
            Log::Error("Bad shader declaration {}: {}", path, error.what());
        }
        if (Files::IsFolder(FullPath(path))) ReadFolder(path + "/", declarations);
    }
}

std::string Expand(const std::string& path, std::set<std::string>& included) {
    constexpr std::string_view INCLUDE = "#include \"";
    // Recorded before the file is read, so files that include each other come to an end instead of
    // recursing forever.
    if (!included.insert(path).second) return {};
    std::string text = Files::ReadText(FullPath(path));
    // The search resumes at the start of the pasted text, not after it, since an include that
    // expanded to nothing leaves the next characters at that very place.
    for (size_t start = text.find(INCLUDE); start != text.npos; start = text.find(INCLUDE, start)) {
        const size_t name = start + INCLUDE.size(), end = text.find('"', name);
        text.replace(start, end + 1 - start, Expand(text.substr(name, end - name), included));
    }
    return text;
}

}  // namespace

std::vector<ShaderDeclaration> ShaderFiles::ReadDeclarations() {
    std::vector<ShaderDeclaration> declarations;
    ReadFolder("", declarations);
    return declarations;
}

std::string ShaderFiles::ReadSource(const std::string& path) {
    // A new set for each source, so that a file shared by two shaders is pasted into both.
    std::set<std::string> included;
    return Expand(path, included);
}
