#pragma once

#include <string_view>

#include "foundation/values/table.h"
#include "tween/ease.h"

namespace BookPlayer::Actions {

/// The curve that an animating action's record names with "ease_type" (easeIn, easeOut, easeInOut or easeNone) and
/// "ease_function" (Power0 to Power4, Bounce, Circ, Expo, Sine). Without a known family it is `linear`; a known
/// family whose direction makes no curve name throws `DataError`.
Tween::EaseType ReadActionEase(const Table& record);

/// The curve of one keyframe segment, from its end keyframe's "ease_type" and "animation_type". A name that makes no
/// curve is logged as a warning under `owner` (the animating class) and leaves `current` as it was.
Tween::EaseType ReadKeyframeEase(const Table& keyframe, Tween::EaseType current, std::string_view owner);

}  // namespace BookPlayer::Actions
