#pragma once

#include "synth/sound.h"

// The little star's music and the sounds of what a child touches, all soft and in one key (F major).
namespace BookBuilder::StorySounds {

/// A slow lullaby for a music box, harp and flute, that loops without a seam.
Synth::Sound Lullaby();
/// A star that is touched: a little rising sparkle of bells.
Synth::Sound Twinkle();
/// A soft bump, as of something landing in the grass.
Synth::Sound Bump();
/// A hedgehog's sniff.
Synth::Sound Sniff();
/// An owl's two hoots, falling, or rising when `asking`.
Synth::Sound Hoot(bool asking);
/// A frog's song: `step` 0, 1 or 2 sings a note of the chord, from low to high.
Synth::Sound Ribbit(int step);
/// Wind under a kite.
Synth::Sound Whoosh();
/// A mushroom that bounces back.
Synth::Sound Boing();
/// All the stars lit: a rising chord.
Synth::Sound Celebration();

}  // namespace BookBuilder::StorySounds
