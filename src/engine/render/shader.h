#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_state.h"
#include "engine/render/shader_values.h"

class Program;

/// What a file under assets/shaders/ declares. The README there describes the format.
struct ShaderDeclaration {
    std::string name;
    std::string sourcePath;
    std::vector<std::string> defines;
    RenderState state;
    int queue = RenderQueue::TRANSPARENT;
    ShaderValues defaults;
};

/// A named way of drawing: a source, its switches, and the state it draws in. It lasts as long as the application.
class Shader {
public:
    /// Null when there is none of that name.
    static const Shader* Find(std::string_view name);
    static std::vector<std::string> Names();
    /// The values that every material falls back on: `Shader::Globals().SetVector("_PopupClipRect", rect)`.
    static ShaderValues& Globals();

    explicit Shader(ShaderDeclaration declaration);
    ~Shader();

    const std::string& Name() const { return declaration.name; }
    const RenderState& State() const { return declaration.state; }
    int Queue() const { return declaration.queue; }
    const ShaderValues& Defaults() const { return declaration.defaults; }
    /// Whether the source reads a uniform of that name.
    bool HasProperty(PropertyId name) const;

    /// The program for a sorted list of keywords, compiled on first use. Null, and logged once, when that fails.
    Program* ProgramFor(const std::vector<std::string>& keywords) const;

private:
    struct Variant {
        std::vector<std::string> keywords;
        std::unique_ptr<Program> program;
    };

    std::unique_ptr<Program> Compile(const std::vector<std::string>& keywords) const;

    ShaderDeclaration declaration;
    mutable std::vector<Variant> variants;
};
