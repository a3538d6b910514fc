#include "common.glsl"

#ifdef FRAGMENT

// Filled when the camera has `rendersDepthTexture`. Otherwise everything solid seems to lie on the far plane.
uniform highp sampler2D _CameraDepthTexture;
// The near plane, the far plane, and 1 for an orthographic camera.
uniform vec3 _CameraClipping;

float DistanceOf(float depth) {
    float near = _CameraClipping.x, far = _CameraClipping.y;
    return _CameraClipping.z > 0.5 ? mix(near, far, depth) : near * far / mix(far, near, depth);
}

// How far in front of the camera the nearest solid thing at this pixel is, in world units.
float SceneDepth() {
    return DistanceOf(texture(_CameraDepthTexture, ViewPosition() * 0.5 + 0.5).r);
}

// The same for the pixel being drawn.
float FragmentDepth() {
    return DistanceOf(gl_FragCoord.z);
}

#endif
