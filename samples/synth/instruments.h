#pragma once

#include "synth/sound.h"

namespace Synth {

/// Plays one note that is held for about `seconds`. Struck notes ring on for as long as they like.
using Instrument = Sound (*)(double hertz, double seconds);

/// A music box.
Sound Bell(double hertz, double seconds);
/// A harp string.
Sound Pluck(double hertz, double seconds);
/// A wooden bar under a soft mallet.
Sound Marimba(double hertz, double seconds);
/// A breathy, sustained note that swells and fades.
Sound Flute(double hertz, double seconds);

/// A bubble: a short note that slides from one pitch to another.
Sound Pop(double fromHertz, double toHertz, double seconds);
/// Paper, wind or wings: noise that swells and fades while its colour slides from one pitch to another.
Sound Swish(double fromHertz, double toHertz, double seconds);

}  // namespace Synth
