#pragma once

#include "engine/core/ref.h"
#include "engine/render/mesh.h"

class Device;

/// The one pair of vertex and index buffers, which each pass fills anew.
class StreamBuffer {
public:
    StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    ~StreamBuffer();

    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    void DrawTriangles(size_t firstIndex, size_t indexCount);

private:
    Ref<Device> device;
    unsigned layout = 0, vertexBuffer = 0, indexBuffer = 0;
};
