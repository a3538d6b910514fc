/*
 * Draws a background and drifting sprites in a plain SDL and OpenGL ES 3 loop and takes the median
 * time of its frames. The context comes first, since shaders, textures and buffers are made in it.
 * One vertex and one index buffer then stay bound, so a frame lays out its quads on the CPU,
 * uploads them and draws them in runs. Quad 0 is the background and quad i + 1 is sprite i, an
 * order that layout, indices and draw offsets share.
 */
#include "bare_gl.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/io/files.h"
#include "engine/render/image/image_codec.h"
#include "measure.h"
#include "row.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720, WARM_UP = 30;

// Positions are in pixels from the bottom left: with scale 2 / 1280, x = 640 becomes 0 and x =
// 1280 becomes 1 in clip space.
const char* const VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 scale;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
})";

const char* const FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 colour;
void main() {
    colour = texture(picture, vUv) * vColor;
})";

// 20 bytes without padding: position at 0, uv at 8, colour at 16. The attribute pointers in
// BareFrameTime repeat these offsets and must change with it.
struct Vertex {
    float x, y, u, v;
    uint8_t color[4];
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Check(compiled, "the bare loop's shader does not compile");
    return shader;
}

GLuint Program() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX_SHADER));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER));
    glLinkProgram(program);
    return program;
}

GLuint Upload(const std::string& file) {
    const Bitmap bitmap = DecodeImage(Files::Read(file));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Pixels().data());
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

// Corners run round the quad from (x, y), the order that QuadIndices cuts into two triangles.
void AddQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height) {
    const Vertex corners[] = {{x, y, 0, 0, {255, 255, 255, 255}},
                              {x + width, y, 1, 0, {255, 255, 255, 255}},
                              {x + width, y + height, 1, 1, {255, 255, 255, 255}},
                              {x, y + height, 0, 1, {255, 255, 255, 255}}};
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
}

/// The background and every sprite where it stands at `time`, as the engine would lay them out on the CPU.
void Lay(std::vector<Vertex>& vertices, const BareScene& scene, float time) {
    vertices.clear();
    AddQuad(vertices, 0, 0, WIDTH, HEIGHT);
    for (int i = 0; i < scene.sprites; ++i) {
        const float drift = 100 * std::sin(time + i);
        AddQuad(vertices, std::fmod(i * 181.0f, WIDTH) + drift, std::fmod(i * 79.0f, HEIGHT) - drift / 2,
                scene.spritePixels, scene.spritePixels);
    }
}

std::vector<uint16_t> QuadIndices(int quads) {
    std::vector<uint16_t> indices;
    for (int q = 0; q < quads; ++q) {
        // Quad 2 gives 8, 9, 10 and 8, 10, 11. Indices of 16 bits reach 65,535, which is room for
        // 16,384 quads, the background among them.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(q * 4 + corner));
    }
    return indices;
}

struct Context {
    Context() {
        // The override priority beats a video driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Check(SDL_Init(SDL_INIT_VIDEO) == 0, "SDL does not start");
        // Attributes count for windows and contexts made after them, so they are set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("Bare", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
        Check(window != nullptr, "no window for the bare loop");
        context = SDL_GL_CreateContext(window);
        Check(context != nullptr, "no OpenGL ES 3 context for the bare loop");
    }
    ~Context() {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

}  // namespace

double BareFrameTime(const BareScene& scene, int frames) {
    Context context;
    const GLuint program = Program();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "scale"), 2.0f / WIDTH, 2.0f / HEIGHT);
    const GLuint background = Upload(scene.background);
    std::vector<GLuint> pictures;
    for (const std::string& file : scene.pictures) pictures.push_back(Upload(file));

    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const std::vector<uint16_t> indices = QuadIndices(scene.sprites + 1);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * 2, indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, WIDTH, HEIGHT);

    std::vector<Vertex> vertices;
    std::vector<double> times;
    const int groups = static_cast<int>(pictures.size());
    for (int frame = 0; frame < WARM_UP + frames; ++frame) {
        const double start = Measure::Now();
        glClearColor(0.15f, 0.2f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Time follows the frame number, not the clock, so the same frame shows the same picture
        // in two runs.
        Lay(vertices, scene, frame / 60.0f);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, background);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        // One draw for each run of neighbours that share a picture.
        for (int group = 0; group < groups; ++group) {
            // Whole-number division leaves no gap or overlap: 10 sprites in 3 groups give 0 to 3,
            // 3 to 6 and 6 to 10, the end excluded.
            const int first = group * scene.sprites / groups, last = (group + 1) * scene.sprites / groups;
            glBindTexture(GL_TEXTURE_2D, pictures[group]);
            // The offset counts bytes and skips the background: first = 3 starts at (3 + 1) * 6 *
            // 2 = 48.
            glDrawElements(GL_TRIANGLES, (last - first) * 6, GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>((first + 1) * 6 * sizeof(uint16_t)));
        }
        SDL_GL_SwapWindow(context.window);
        // Drawing is asynchronous; without this wait the time would leave out work the device
        // still has to do.
        glFinish();
        if (frame >= WARM_UP) times.push_back(Measure::Now() - start);
    }
    // Asked once after the loop, as OpenGL keeps an error until it is read and asking inside would
    // count in the times.
    Check(glGetError() == GL_NO_ERROR, "the bare loop made a drawing error");
    return Measure::Median(times);
}
