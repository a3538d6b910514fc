#include "engine/render/packaged_art.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/render/image/image_codec.h"
#include "engine/render/image/shelf_packer.h"

namespace {

constexpr IntVec2 PAGE_SIZE{2048, 2048};
constexpr int LARGEST_PACKED_SIDE = 400;
/// One texel of the smallest mipmap. Cells lie on this grid and have a border this wide, so that at no size does a
/// picture mix with its neighbours.
constexpr int CELL_GRID = 1 << Texture::SHRINKABLE.mipmaps;

Bitmap LoadPicture(std::string_view name) {
    try {
        return DecodeImage(Files::Read(Assets::Path(name) + ".png"));
    } catch (const std::runtime_error& error) {
        Log::Error("Picture not found: {} ({})", name, error.what());
        return {};
    }
}

TexturePtr OwnTexture(const Bitmap& picture) {
    return picture.Empty() ? nullptr : Texture::Create(picture, Texture::SHRINKABLE);
}

/// The picture with its outermost pixels drawn out into the border.
Bitmap CellFor(const Bitmap& picture) {
    Bitmap cell((picture.Size() + 3 * CELL_GRID - 1) / CELL_GRID * CELL_GRID);
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
            const IntVec2 nearest = glm::clamp(IntVec2(x, y) - CELL_GRID, IntVec2(), picture.Size() - 1);
            cell.At(x, y) = picture.At(nearest.x, nearest.y);
        }
    }
    return cell;
}

class ArtLibrary {
public:
    const TexturePtr& GetTexture(std::string_view name) {
        return Cached(textures, name, [&] { return OwnTexture(LoadPicture(name)); });
    }

    const TextureRegion& GetRegion(std::string_view name) {
        return Cached(regions, name, [&] { return RegionFor(LoadPicture(name)); });
    }

    const TextureRegion& White() {
        if (!white.texture) white = Pack(Bitmap({CELL_GRID, CELL_GRID}, Colors::WHITE));
        return white;
    }

private:
    template <class Value>
    using Cache = std::map<std::string, Value, std::less<>>;

    template <class Value, class Load>
    static const Value& Cached(Cache<Value>& cache, std::string_view name, Load load) {
        const auto found = cache.find(name);
        return found != cache.end() ? found->second : cache.emplace(name, load()).first->second;
    }

    TextureRegion RegionFor(const Bitmap& picture) {
        const bool small = !picture.Empty() && std::max(picture.Width(), picture.Height()) <= LARGEST_PACKED_SIDE;
        return small ? Pack(picture) : TextureRegion{.texture = OwnTexture(picture), .size = picture.Size()};
    }

    TextureRegion Pack(const Bitmap& picture) {
        const Bitmap cell = CellFor(picture);
        const IntVec2 corner = FindRoom(cell.Size());
        page->Update(cell, corner);
        const Vec2 min = corner + CELL_GRID, size = picture.Size();
        return {page, Rect::Between(min / Vec2(PAGE_SIZE), (min + size) / Vec2(PAGE_SIZE)), size};
    }

    IntVec2 FindRoom(IntVec2 size) {
        if (const auto corner = packer.Place(size)) return *corner;
        page = std::make_shared<Texture>(PAGE_SIZE, Texture::SHRINKABLE);
        packer = ShelfPacker(PAGE_SIZE);
        // A cell is never larger than LARGEST_PACKED_SIDE and its border, so it fits an empty page.
        return *packer.Place(size);  // NOLINT(bugprone-unchecked-optional-access)
    }

    Cache<TexturePtr> textures;
    Cache<TextureRegion> regions;
    TextureRegion white;
    /// The page being filled. Full ones are kept by their regions.
    TexturePtr page;
    ShelfPacker packer;
};

}  // namespace

TexturePtr PackagedTexture(std::string_view name) {
    return Service<ArtLibrary>().GetTexture(name);
}

const TextureRegion& PackagedRegion(std::string_view name) {
    return Service<ArtLibrary>().GetRegion(name);
}

const TextureRegion& WhiteRegion() {
    return Service<ArtLibrary>().White();
}
