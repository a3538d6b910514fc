#pragma once

#include <functional>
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

/// The folder under the runs' shared cache (a scratch folder of the process when there is none) that `write` fills
/// the first time that `name` is asked for. The rows' books take long to write and are the same in every run.
std::string Cached(const std::string& name, const std::function<void(const std::string& folder)>& write);
/// The folder of the book that `make` makes, written under `name` in the cache.
std::string CachedBook(const std::string& name, const std::function<BookBuilder::Book()>& make);

/// Names the shared cache for this process and the runs it starts.
void ShareCache(const std::string& folder);

}  // namespace BenchBooks
