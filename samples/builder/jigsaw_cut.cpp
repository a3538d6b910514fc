#include "builder/jigsaw_cut.h"

#include <cmath>
#include <random>
#include <stdexcept>
#include <unordered_map>

#include "foundation/values/array.h"

namespace BookBuilder {
namespace {

/// An edge as its piece sees it; the kinds are what "opaque_data" holds, left, top, right and bottom.
enum EdgeKind : uint8_t { FLAT = 0, TAB = 1, SLOT = 2 };

/// A tab's radius for each unit of a cell's shorter side, and how far past the edge its middle lies, in radii.
constexpr float TAB_RADIUS = 0.18f, TAB_REACH = 0.6f;
/// The smallest cell side that still leaves a tab to grip.
constexpr float SMALLEST_CELL = 48;
/// Board units of the darker rim inside each outline, and how dark it gets.
constexpr float RIM_WIDTH = 5, RIM_SHADE = 0.3f;
constexpr int SUBSAMPLES = 3, ATLAS_PADDING = 2;

/// The grid and the way each inner edge bulges. Points are in board units from the board's bottom left.
class Grid {
public:
    Grid(int columns, int rows, uint32_t seed)
        : columns(columns),
          rows(rows),
          cell(JigsawCut::BOARD_WIDTH / columns, JigsawCut::BOARD_HEIGHT / rows),
          radius(TAB_RADIUS * std::min(cell.x, cell.y)) {
        std::mt19937 chance(seed);
        for (int i = 0; i < (columns - 1) * rows; ++i) bulgesRight.push_back(chance() % 2 == 0);
        for (int i = 0; i < columns * (rows - 1); ++i) bulgesUp.push_back(chance() % 2 == 0);
    }

    /// The piece that a point of the board belongs to: its cell's, unless a neighbour's tab reaches into it.
    int Owner(Vec2 p) const {
        if (p.x < 0 || p.y < 0 || p.x >= JigsawCut::BOARD_WIDTH || p.y >= JigsawCut::BOARD_HEIGHT) return -1;
        const int c = std::min(static_cast<int>(p.x / cell.x), columns - 1);
        const int r = std::min(static_cast<int>(p.y / cell.y), rows - 1);
        const Vec2 middle = (Vec2(c, r) + 0.5f) * cell;
        const float reach = TAB_REACH * radius;
        if (c > 0 && Right(c - 1, r) && InTab(p, {c * cell.x + reach, middle.y})) return Index(c - 1, r);
        if (c < columns - 1 && !Right(c, r) && InTab(p, {(c + 1) * cell.x - reach, middle.y})) return Index(c + 1, r);
        if (r > 0 && Up(c, r - 1) && InTab(p, {middle.x, r * cell.y + reach})) return Index(c, r - 1);
        if (r < rows - 1 && !Up(c, r) && InTab(p, {middle.x, (r + 1) * cell.y - reach})) return Index(c, r + 1);
        return Index(c, r);
    }

    /// Left, top, right, bottom.
    std::array<uint8_t, 4> Edges(int c, int r) const {
        const auto kind = [](bool exists, bool outward) { return !exists ? FLAT : outward ? TAB : SLOT; };
        return {kind(c > 0, c > 0 && !Right(c - 1, r)), kind(r < rows - 1, r < rows - 1 && Up(c, r)),
                kind(c < columns - 1, c < columns - 1 && Right(c, r)), kind(r > 0, r > 0 && !Up(c, r - 1))};
    }

    /// How far a tab reaches past its edge.
    float TabLength() const { return (1 + TAB_REACH) * radius; }

    int columns, rows;
    Vec2 cell;

private:
    int Index(int c, int r) const { return r * columns + c; }
    bool Right(int c, int r) const { return bulgesRight[static_cast<std::size_t>(r * (columns - 1) + c)]; }
    bool Up(int c, int r) const { return bulgesUp[static_cast<std::size_t>(r * columns + c)]; }
    bool InTab(Vec2 p, Vec2 centre) const { return glm::distance(p, centre) < radius; }

    float radius;
    std::vector<bool> bulgesRight, bulgesUp;
};

/// The shape of one piece over its quad: the share of each pixel that is the piece, and a rim inside its outline.
Bitmap DrawShape(const Grid& grid, int piece, Vec2 corner, IntVec2 pixels) {
    const float unit = 1 / JigsawCut::ATLAS_SCALE;
    Bitmap shape(pixels);
    for (int j = 0; j < pixels.y; ++j) {
        for (int i = 0; i < pixels.x; ++i) {
            int inside = 0;
            for (int s = 0; s < SUBSAMPLES * SUBSAMPLES; ++s) {
                const Vec2 offset((s % SUBSAMPLES + 0.5f) / SUBSAMPLES, (s / SUBSAMPLES + 0.5f) / SUBSAMPLES);
                inside += grid.Owner(corner + (Vec2(i, j) + offset) * unit) == piece;
            }
            const Vec2 centre = corner + (Vec2(i, j) + 0.5f) * unit;
            int outside = 0;
            for (const Vec2 step : {Vec2(RIM_WIDTH, 0), Vec2(-RIM_WIDTH, 0), Vec2(0, RIM_WIDTH), Vec2(0, -RIM_WIDTH)}) {
                outside += grid.Owner(centre + step) != piece;
            }
            const float shade = 1 - RIM_SHADE * std::min(outside, 2) / 2.0f;
            shape.At(i, j) = Color(shade, shade, shade, static_cast<float>(inside) / (SUBSAMPLES * SUBSAMPLES));
        }
    }
    return shape;
}

std::string KeyOf(const Bitmap& shape) {
    const auto pixels = shape.Pixels();
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()};
}

/// Where shapes go in the atlases: in rows of slots of one size, from the bottom left, a new atlas when one is full.
struct Packing {
    IntVec2 slot;
    int perAtlas = 0;

    explicit Packing(IntVec2 shape) : slot(shape + 2 * ATLAS_PADDING) {
        const IntVec2 fits = IntVec2(JigsawCut::ATLAS_SIZE) / slot;
        perAtlas = fits.x * fits.y;
        if (perAtlas == 0) throw std::invalid_argument("a jigsaw piece is larger than an atlas");
    }
    int AtlasOf(int shape) const { return shape / perAtlas; }
    IntVec2 Origin(int shape) const {
        const int place = shape % perAtlas, across = JigsawCut::ATLAS_SIZE / slot.x;
        return IntVec2(place % across, place / across) * slot + ATLAS_PADDING;
    }
};

Vec2Array Corners(Vec2 min, Vec2 max) {
    return {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
}

}  // namespace

JigsawCut CutJigsaw(int columns, int rows, uint32_t seed) {
    if (columns < 1 || rows < 1) throw std::invalid_argument("a jigsaw needs at least one piece a side");
    const Grid grid(columns, rows, seed);
    if (std::min(grid.cell.x, grid.cell.y) < SMALLEST_CELL) throw std::invalid_argument("jigsaw pieces too small");

    // Every piece has the same quad: its cell and room for tabs all round, a whole number of atlas pixels.
    const float margin = std::ceil(grid.TabLength()) + 2;
    const IntVec2 pixels(glm::ceil((glm::ceil(grid.cell) + 2 * margin) * JigsawCut::ATLAS_SCALE));
    const IntVec2 size(glm::round(Vec2(pixels) / JigsawCut::ATLAS_SCALE));
    const Vec2 board(JigsawCut::BOARD_WIDTH, JigsawCut::BOARD_HEIGHT);
    const Packing packing(pixels);

    JigsawCut cut;
    List pieces = List::New();
    std::unordered_map<std::string, int> shapes;
    std::vector<int> shapeRecord;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int index = r * columns + c;
            const IntVec2 place(glm::round((Vec2(c, r) + 0.5f) * grid.cell - board / 2.0f));
            const Vec2 corner = Vec2(place) + board / 2.0f - Vec2(size) / 2.0f;
            Bitmap shape = DrawShape(grid, index, corner, pixels);
            const auto [found, isNew] = shapes.try_emplace(KeyOf(shape), static_cast<int>(shapes.size()));
            const int shapeIndex = found->second;

            Table record;
            record.Set("duplicate_index", isNew ? -1 : shapeRecord[static_cast<std::size_t>(shapeIndex)]);
            record.Set("atlas", packing.AtlasOf(shapeIndex));
            record.Set("x", place.x);
            record.Set("y", place.y);
            record.Set("uv0", Corners(corner / board, (corner + Vec2(size)) / board));
            if (isNew) {
                shapeRecord.push_back(index);
                const std::size_t atlas = static_cast<std::size_t>(packing.AtlasOf(shapeIndex));
                if (cut.atlases.size() <= atlas) cut.atlases.emplace_back(IntVec2(JigsawCut::ATLAS_SIZE));
                const IntVec2 origin = packing.Origin(shapeIndex);
                for (int j = 0; j < pixels.y; ++j) {
                    for (int i = 0; i < pixels.x; ++i)
                        cut.atlases[atlas].At(origin.x + i, origin.y + j) = shape.At(i, j);
                }
                const Vec2 half = Vec2(size) / 200.0f;
                record.Set("w", size.x);
                record.Set("h", size.y);
                record.Set(
                    "vertices",
                    Vec3Array{{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
                record.Set("uv1", Corners(Vec2(origin) / float(JigsawCut::ATLAS_SIZE),
                                          Vec2(origin + pixels) / float(JigsawCut::ATLAS_SIZE)));
                const auto edges = grid.Edges(c, r);
                record.Set("opaque_data", ByteArray::From(edges));
            }
            pieces.Add(record);
        }
    }
    for (Bitmap& atlas : cut.atlases) atlas.BleedColors();
    cut.table.Set("atlas_count", static_cast<int>(cut.atlases.size()));
    cut.table.Set("pieces", pieces);
    return cut;
}

std::string JigsawTableKey(const std::string& type) {
    return "jigsaw/" + type + "/data";
}

std::string JigsawAtlasKey(const std::string& type, int index) {
    return "jigsaw/" + type + "/" + std::to_string(index);
}

}  // namespace BookBuilder
