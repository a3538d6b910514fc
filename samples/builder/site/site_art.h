#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/media.h"

/// The store's own pictures: covers, collection banners, promotions and the edition's banners. Each is drawn at the
/// size asked for, so that every device class gets a sharp picture.
namespace BookBuilder::SiteArt {

/// A picture drawn at any size.
using Drawing = std::function<Picture(IntVec2 size)>;

/// A book's cover: its title over a ground of `color` (0xRRGGBB), with the emoji `characters` in a row.
Drawing Cover(std::string title, uint32_t color, std::vector<std::string> characters);
/// A collection's banner: its title beside its characters.
Drawing Banner(std::string title, uint32_t color, std::vector<std::string> characters);
/// A plain picture of characters on a ground, for screenshots that no book draws itself.
Drawing Scenery(uint32_t color, std::vector<std::string> characters);

/// The banner of a collection that is yet to come: a wrapped present among stars.
Picture ComingSoon(IntVec2 size);
/// The alert for new books, in every language: presents and stars.
Picture NewBooks(IntVec2 size);
/// The banner popup's picture in one language, and the settings page's banner.
Picture MoreBooks(const std::string& language, IntVec2 size);
Picture SettingsBanner(const std::string& language, IntVec2 size);
/// The words of the banner that leads to the collections, its first picture's or its second's, on clear ground.
Picture CollectionsWords(const std::string& language, bool second, IntVec2 size);

/// The picture scaled to `size`, each pixel averaging the pixels it covers.
Picture Scaled(const Picture& picture, IntVec2 size);

}  // namespace BookBuilder::SiteArt
