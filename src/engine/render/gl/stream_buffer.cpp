/*
 * Streams geometry to GL through one vertex array with one vertex and one index buffer. The
 * constructor binds all three and describes the vertex layout; Upload replaces the contents, and
 * DrawTriangles then draws ranges of the indices. Neither of these binds anything, so both rely on
 * the constructor's bindings still being in place.
 */
#include "engine/render/gl/stream_buffer.h"

#include <GLES3/gl3.h>

#include "engine/core/services.h"
#include "engine/render/gl/device.h"

namespace {

struct Attribute {
    GLint channels;
    GLenum type;
    size_t offset;
};

/// In the order of the locations in assets/shaders/common.glsl.
constexpr Attribute ATTRIBUTES[] = {{3, GL_FLOAT, offsetof(Vertex, position)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                    {2, GL_FLOAT, offsetof(Vertex, uv0)},
                                    {2, GL_FLOAT, offsetof(Vertex, uv1)},
                                    {3, GL_FLOAT, offsetof(Vertex, normal)}};

// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

StreamBuffer::StreamBuffer() : device(Service<Device>()) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array comes first because it records the index buffer's binding and, with each
    // attribute pointer, the vertex buffer bound at that moment.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; const auto& [channels, type, offset] : ATTRIBUTES) {
        // Everything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, channels, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        glEnableVertexAttribArray(location++);
    }
}

StreamBuffer::~StreamBuffer() {
    if (!device) return;
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

// Each call gives the buffers new storage, so index ranges from an earlier upload no longer hold.
void StreamBuffer::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

// Counts in indices, not bytes: a firstIndex of 6 becomes an offset of 24 bytes, and an indexCount
// of 6 adds 2 triangles to the statistics.
void StreamBuffer::DrawTriangles(size_t firstIndex, size_t indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
    ++device->statistics.drawCalls;
    device->statistics.triangles += indexCount / 3;
}
