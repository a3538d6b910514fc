#include "common.glsl"

#ifdef FRAGMENT

// Left, bottom, right and top of the open popup's window, in the units of ViewPosition. All zero until one opens.
uniform vec4 _PopupClipRect;

void ClipToPopup() {
#ifdef POPUP
    vec2 position = ViewPosition();
    bool outside = any(lessThan(position, _PopupClipRect.xy)) || any(greaterThan(position, _PopupClipRect.zw));
    if (outside && _PopupClipRect != vec4(0.0)) discard;
#endif
}

#endif
