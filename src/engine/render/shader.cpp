/*
 * Holds all declared shaders by name in one shared library, with the global values beside them.
 * The library reads the declarations once, when it is built, but no program is compiled until
 * ProgramFor or HasProperty asks for it. Each shader then keeps its programs, one for each list of
 * keywords.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/gl/program.h"
#include "engine/render/shader_files.h"

namespace {

struct ShaderLibrary {
    ShaderLibrary() {
        for (const ShaderDeclaration& declaration : ShaderFiles::ReadDeclarations()) {
            // On a repeated name emplace keeps the first declaration and drops the later one.
            if (!shaders.emplace(declaration.name, declaration).second) {
                Log::Error("Shader declared twice: {}", declaration.name);
            }
        }
    }

    std::map<std::string, Shader, std::less<>> shaders;
    ShaderValues globals;
};

std::string Define(const std::vector<std::string>& names) {
    std::string lines;
    for (const std::string& name : names) lines += "#define " + name + "\n";
    return lines;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    const auto& shaders = Service<ShaderLibrary>().shaders;
    const auto found = shaders.find(name);
    // Map entries stay where they are, so the pointer holds as long as the library does.
    return found == shaders.end() ? nullptr : &found->second;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, shader] : Service<ShaderLibrary>().shaders) names.push_back(name);
    return names;
}

ShaderValues& Shader::Globals() {
    return Service<ShaderLibrary>().globals;
}

Shader::Shader(ShaderDeclaration declaration) : declaration(std::move(declaration)) {}

Shader::~Shader() = default;

bool Shader::HasProperty(PropertyId name) const {
    // Asks the program without keywords, compiling it if need be; a uniform read only under some
    // keyword is not found.
    const Program* program = ProgramFor({});
    return program && program->Reads(name);
}

Program* Shader::ProgramFor(const std::vector<std::string>& keywords) const {
    for (const Variant& variant : variants) {
        // Lists are compared in order, so an unsorted one would compile a second copy. A failed
        // compile is kept as null and returned here without another try.
        if (variant.keywords == keywords) return variant.program.get();
    }
    return variants.emplace_back(Variant{keywords, Compile(keywords)}).program.get();
}

std::unique_ptr<Program> Shader::Compile(const std::vector<std::string>& keywords) const {
    try {
        return std::make_unique<Program>(Define(declaration.defines) + Define(keywords) +
                                         ShaderFiles::ReadSource(declaration.sourcePath));
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot compile the shader {}: {}", Name(), error.what());
        return nullptr;
    }
}
