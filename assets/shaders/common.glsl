uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToView;
uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 clipPosition;

// Applies a texture's scale and offset, its `_ST` vector.
vec2 Place(vec2 uv, vec4 placement) {
    return uv * placement.xy + placement.zw;
}

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv0;
layout(location = 3) in vec2 inUv1;
layout(location = 4) in vec3 inNormal;

// Puts the vertex at a point of the world.
void Project(vec3 world) {
    clipPosition = _WorldToClip * vec4(world, 1.0);
    gl_Position = clipPosition;
}

#else

out vec4 outColor;

// Where this pixel lies in the camera's view, from -1 to 1.
vec2 ViewPosition() {
    return clipPosition.xy / clipPosition.w;
}

#endif
