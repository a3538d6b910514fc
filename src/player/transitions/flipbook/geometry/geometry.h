#pragma once

#include <array>
#include <span>
#include <vector>

#include "player/transitions/flipbook/geometry/layout.h"

// The book's meshes as functions of the cover's three numbers: how far the cover is open, how far the reader is
// through the book and how far the current page has turned. Each mesh has a function that lays its vertices and
// texture coordinates into arrays of the caller's, so that a frame rewrites them in place and allocates nothing, and
// one that gives its triangles, which never change. All of it is in the cover's own space (see `FlipBook::Cover`).
namespace FlipBook {

/// `left2right` turns backward, from the left half onto the right; `right2left` forward.
enum class FlipSide { left2right = 0, right2left = 1 };

namespace Geometry {

using namespace CoverLayout;

/// The profile of a page across the book, from the spine outward.
using Profile = std::array<Vec3, GRID_SIDE>;
/// The surface of a page: point [j, k] at `GridIndex(j, k)`, j along its profile, k along the height from the bottom.
using PageGrid = std::array<Vec3, GRID_POINTS>;

/// The outer and the spine-side bottom corner of each stack, where it lies on its board, and each board's hinge.
struct StackCorners {
    Vec3 left0, left1, left2, right0, right1, right2;
};

// Boards: the outside and inside faces of both boards, bevelled at their rims. Closing turns one board around both
// hinges, by twice the cover's angle, onto the other half, and the corners of the stack lying on it go along.

struct Boards {
    StackCorners corners;
    /// The middle of the turning board's two hinges, on which the spine's arc is based; the origin while open.
    Vec3 spineBase{};
};

/// Lays BOARD_FACES faces of BOARD_VERTICES each, in the order of the cover's first four material slots, for a cover
/// at `progress` (1 closed front up, 0 open, -1 closed back up).
Boards LayBoards(float progress, std::span<Vec3> vertices, std::span<Vec2> uv);
/// The inset face and the four bevels of face `face`: 10 triangles over the vertices that `LayBoards` laid.
std::vector<int> BoardTriangles(int face);

// Spine: the rounded back between the two hinges, nearly flat while the book is open and tightly rounded when shut.

/// Lays SPINE_SECTIONS sections of SPINE_SECTION_VERTICES each.
void LaySpine(float progress, const Boards& boards, std::span<Vec3> vertices, std::span<Vec2> uv);
/// 180 indices over the cover's vertices, whose spine sections begin at `first`.
std::vector<int> SpineTriangles(int first);

// Page block: a stack on each board, drawn as the curves of its bottom and its top page from the spine toward the
// board's outer edge; the top pages carry the two pictures, the rest the page edges.

struct TopPages {
    Profile left, right;
};

/// Lays the PAGES_VERTICES of the page block with `bookProgress` of the pages on the left stack, on the corners that
/// the boards left, and gives the profiles of the two top pages.
TopPages LayPageBlock(float progress, float bookProgress, const StackCorners& corners, std::span<Vec3> vertices,
                      std::span<Vec2> uv);
/// The surface of a top page over its profile.
void LayPageGrid(const Profile& profile, std::span<Vec3> grid);
/// The triangles of one material slot of the page block: the page edges, the left page or the right page.
std::vector<int> PageBlockTriangles(int slot);

/// The strip that a page collider is shaped as: the profile at both heights of the page, COLLIDER_VERTICES.
void LayPageStrip(const Profile& profile, std::span<Vec3> vertices);
std::vector<int> PageStripTriangles(bool left);

/// The middle of the two open pages.
Vec3 BookCenter(const TopPages& pages);

// Turning page: the top page of the stack it leaves, rolled over a cylinder whose axis is the fold line.

struct Turn {
    /// How far the page has turned, 0 to 1.
    float pagesProgress = 0;
    FlipSide side = FlipSide::right2left;
    /// The tilt of the fold line, in degrees, at the start of the turn.
    float flipAngle = 210;
};

/// Where the turning page's free edge is: its middle, and its direction plus 90 degrees.
struct FreeEdge {
    Vec3 middle;
    float angle = 0;
};

/// Lays FLIPPING_VERTICES, the page's grid twice: once for its right face and once for its left face.
FreeEdge LayTurningPage(const Turn& turn, const PageGrid& left, const PageGrid& right, std::span<Vec3> vertices);
void LayTurningPageUv(std::span<Vec2> uv);
/// The triangles of one face: `LEFT_FACE` or `RIGHT_FACE` of the turning page's material slots.
std::vector<int> TurningPageTriangles(int face);

/// Where the turning page's shadow lies on the page block, and how large it is.
struct ShadowPlace {
    Vec2 scale;
    float x = 0, height = 0;
};
ShadowPlace TurningPageShadow(const Turn& turn, std::span<const Vec3> vertices);

}  // namespace Geometry
}  // namespace FlipBook
