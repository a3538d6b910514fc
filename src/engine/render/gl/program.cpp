/*
 * Compiles and links a shader's two stages, then lists its active uniforms along with the values
 * last sent. Linking happens while the members are initialised, so a broken shader throws before
 * there is a program to destroy. Each call of Use walks the list, asks the built-in values first
 * and the material second, and hands the result to Set, which drops what has not changed.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/services.h"
#include "engine/render/gl/device.h"
#include "engine/render/material.h"

namespace {

constexpr int MAX_LOG_LENGTH = 2048, MAX_NAME_LENGTH = 128;

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version before anything else, so it is a string of its own ahead of the
    // define that picks the stage's part of the source.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n",
                           stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    char log[MAX_LOG_LENGTH] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when the program does.
    glDeleteShader(shader);
    return log;
}

// Compile results are not tested one by one: a stage that failed to compile also fails the link,
// and the logs of both stages then lead the message.
GLuint Link(const std::string& source) {
    const GLuint program = glCreateProgram();
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, source);
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    char log[MAX_LOG_LENGTH] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    // No destructor will run for a constructor that throws, so the program has to go here.
    glDeleteProgram(program);
    throw std::runtime_error(complaints + log);
}

// A built-in entry wins even when it holds a null pointer; the material is then not asked. The
// result stays owned by whichever of the two supplied it.
const Texture* TextureFor(PropertyId name, const ShaderValues& builtIn, const Material& material) {
    const TexturePtr* given = builtIn.FindTexture(name);
    return (given ? *given : material.GetTexture(name)).get();
}

}  // namespace

Program::Program(const std::string& source) : device(Service<Device>()), handle(Link(source)) {
    // Has to come before Reads, which searches the list that this fills.
    FindUniforms();
    needsObjectSpace = Reads(BuiltIn::OBJECT_TO_WORLD);
    readsVertexColor = glGetAttribLocation(handle, "inColor") >= 0;
}

Program::~Program() {
    if (device) device->DeleteProgram(handle);
}

void Program::FindUniforms() {
    // glUniform1i works on the current program, so this one must be current before the samplers
    // get their units.
    device->UseProgram(handle);
    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0, nextUnit = 0; i < count; ++i) {
        char name[MAX_NAME_LENGTH] = "";
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, i, sizeof name, nullptr, &elements, &type, name);
        const Vec4 fallback = std::string_view(name).ends_with("_ST") ? PLAIN_PLACEMENT : Vec4();
        Uniform& uniform = uniforms.emplace_back(Uniform{name, glGetUniformLocation(handle, name), type, fallback});
        if (type != GL_SAMPLER_2D) continue;
        // Units run from 0 to 14. A sixteenth sampler would share unit 14, which keeps it inside
        // the device's array and off the unit kept for editing.
        uniform.unit = std::min(nextUnit++, Device::TEXTURE_UNITS - 1);
        glUniform1i(uniform.location, uniform.unit);
    }
}

bool Program::Reads(PropertyId name) const {
    return std::ranges::any_of(uniforms, [&](const Uniform& uniform) { return uniform.name == name; });
}

// A given mainTexture takes the place of MAIN_TEXTURE alone, ahead of both the built-in values and
// the material.
void Program::Use(const ShaderValues& builtIn, const Material& material, const Texture* mainTexture) {
    device->UseProgram(handle);
    for (Uniform& uniform : uniforms) {
        const PropertyId name = uniform.name;
        if (uniform.type == GL_SAMPLER_2D) {
            const Texture* texture =
                mainTexture && name == MAIN_TEXTURE ? mainTexture : TextureFor(name, builtIn, material);
            device->BindTexture(uniform.unit, texture ? texture->Handle() : 0);
        } else if (uniform.type == GL_FLOAT_MAT4) {
            const Mat4* given = builtIn.FindMatrix(name);
            Set(uniform, given ? *given : material.GetMatrix(name));
        } else {
            const Vec4* given = builtIn.FindVector(name);
            Set(uniform, given ? *given : material.GetVector(name, uniform.fallback));
        }
    }
}

void Program::Set(Uniform& uniform, Vec4 value) {
    // Stores the new value and compares the old one in a single step. The optional starts out
    // empty, which equals no value, so the first one is sent even if it is zero. All four
    // components count: for a GL_FLOAT, going from (1, 0, 0, 0) to (1, 2, 0, 0) sends 1 again.
    if (std::exchange(uniform.vector, value) == value) return;
    ++device->statistics.uniformChanges;
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
        default: return glUniform1i(uniform.location, ToInt(value.x));
    }
}

void Program::Set(Uniform& uniform, const Mat4& value) {
    if (uniform.matrix == value) return;
    uniform.matrix = value;
    ++device->statistics.uniformChanges;
    glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &value[0].x);
}
