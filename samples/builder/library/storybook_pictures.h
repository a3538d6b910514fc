#pragma once

#include <string>
#include <vector>

#include "builder/media.h"

// The little star's book is drawn as SVG, here, and with the emoji package's animals.
namespace BookBuilder::StoryArt {

/// What tells one page's landscape from another's.
struct Scenery {
    /// The sky from its top to the horizon.
    std::string skyTop, skyLow;
    /// The far and the near hills.
    std::string farHills, nearHills;
    bool pond = false;
    /// A tall hill on the right, for the fox and her kite.
    bool tallHill = false;
    /// The moon's glow at the top right.
    bool moon = true;
};

/// A night landscape of `size` pixels. The middle 4:3 of it holds what matters; the rest is there for wide screens.
Picture Landscape(const Scenery& scenery, IntVec2 size);

enum class Icon { Previous, Next, Home, Pages, Close };
/// A round button with an icon; the pressed one sinks and darkens.
Picture RoundButton(Icon icon, bool pressed, int side);
/// A rounded button with a word on it.
Picture LabelButton(const std::string& label, bool pressed, IntVec2 size);
/// The sheet of paper that the words of a page lie on.
Picture Paper(IntVec2 size);
/// The book's title, lettered, on a transparent ground.
Picture Title(const std::string& text, IntVec2 size);
/// The owl's map of the way home: a dotted path over a sheet of paper, from the forest past the pond up the hill.
/// The places along it are left for emoji to stand on; `Stops` says where, in pixels from the bottom left.
Picture Map(IntVec2 size);
std::vector<Vec2> MapStops(IntVec2 size);
/// The tab of the drawer of page thumbnails, and the frame laid over each thumbnail.
Picture DrawerTab(IntVec2 size, bool pressed);
Picture ThumbnailFrame(int side);

}  // namespace BookBuilder::StoryArt
