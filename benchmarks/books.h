#pragma once

#include <string>

#include "builder/book.h"

/// The books that the rows read, written with the book builder.
namespace BenchBooks {

/// A page at the camera's usual zoom is 29 units high; at 720 pixels a unit is this many pixels.
constexpr float PIXELS_PER_UNIT = 720.0f / 29.0f;

/// Two pages that hold `nodes` nodes between them, in groups of ten under a parent node, each a coloured quad.
BookBuilder::Book NodesBook(int nodes);
/// One page of `sprites` pictures of 128 pixels that drift to and fro over a background, from `textures` pictures.
BookBuilder::Book SpritesBook(int sprites, int textures);
/// An empty page and then a page of `pictures` pictures of 1024 x 1024 pixels, every other one PNG and the rest WebP.
BookBuilder::Book PicturesBook(int pictures);

/// A 3D book of `pages` spreads whose pictures are 512 pixels square, with a HUD.
BookBuilder::Book ThreeDBook(int pages);

/// The folder of the largest book that ships with the application or is sold in the sample store.
std::string SampleStorybook();
/// The built sample library, beside this program.
std::string SampleLibrary();

/// Writes `book` into a folder under `parent` named for its uuid, and returns the folder.
std::string Write(const BookBuilder::Book& book, const std::string& parent);

}  // namespace BenchBooks
