/*
 * Turns the polygons of the registered surfaces into a grid of square cells seen from above, each
 * with one height and an open mark, and answers position, ray and path queries from it. Surfaces,
 * obstacles and SetDirty leave stale marks behind, and the next query rebuilds through Baked:
 * ground first, then the holes obstacles carve in it. CalculatePath tries a straight walk, falls
 * back to A* over the cells, and shortens the result with the same walk test. The state is shared
 * and replaced on an App reset, except the baking count, which lets callers' kept ground cells
 * notice a new grid.
 */
#include "engine/navigation/NavMesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

namespace {

// BakeGround doubles the cell side until the grid fits under this, so a very large mesh becomes
// coarser rather than failing.
constexpr long kMaxCells = 4'000'000;
// Bounds each world coordinate of a polygon. With the smallest cell of 0.01 a side then has about
// 2e6 / 0.01 = 2e8 cells, and the product, 4e16, still fits a 64-bit long.
constexpr float kMaxCoordinate = 1.0e6f;

// Cell (ix, iz) is stored at iz * nx + ix in the per-cell lists. BakeGround fills the origin,
// size, height and ground; Carve derives open, openCount, standing and the tiles from them. An nx
// of 0 means there is no mesh.
struct Grid {
    float minX = 0.0f, minZ = 0.0f, cell = 0.0f;
    float inverseCell = 0.0f;  // 1 / cell when that is exact, else 0
    int nx = 0, nz = 0;
    std::vector<float> height;
    std::vector<uint8_t> ground;  // inside a polygon
    std::vector<uint8_t> open;    // ground and not carved
    int openCount = 0;
    // Each cell's height and open mark side by side, for the walkers' reads
    // (a walker stepping into a new cell reads one place, not two).
    struct Standing {
        float height;
        uint8_t open;
    };
    std::vector<Standing> standing;
    // Tiles of kTile x kTile cells (those at the far edges cut short): a
    // tile whose cells all have the same height, to the bit, and the same
    // open mark holds them for the walkers' reads, so that a walker on even
    // ground reads a small list that stays in the caches.
    static constexpr int kTileShift = 3;
    struct Tile {
        float height;
        uint8_t open;
        uint8_t even;  // every cell of the tile as above
    };
    int tilesX = 0;
    std::vector<Tile> tiles;
};

// The A* search's cells, kept between searches: a cell's cost, parent and
// closed mark hold for the search whose number its stamp carries, and read as
// unreached (cost infinite, no parent, open) otherwise, so a search touches
// only the cells it reaches instead of setting up the whole mesh.
struct PathCells {
    std::vector<float> cost;
    std::vector<int> parent;
    std::vector<uint8_t> closed;
    std::vector<uint32_t> stamp;
    uint32_t search = 0;
    std::vector<std::pair<float, int>> heap;  // room for the open list

    // Raising the number makes every stamp of earlier searches stale at once. The lists are set up
    // again when the mesh changes size, or before the number would wrap round and match old
    // stamps. Stamps start at 0 and the first search is 1, so a fresh cell reads as unreached.
    void Begin(size_t n) {
        if (stamp.size() != n || search == UINT32_MAX) {
            cost.assign(n, 0.0f);
            parent.assign(n, -1);
            closed.assign(n, 0);
            stamp.assign(n, 0);
            search = 0;
        }
        ++search;
        heap.clear();
    }
    // Has to come before a direct write to cost, parent or closed: without a current stamp the
    // written value would be ignored by the readers below. A second call in the same search
    // changes nothing.
    void Touch(size_t i) {
        if (stamp[i] == search) return;
        stamp[i] = search;
        cost[i] = std::numeric_limits<float>::max();
        parent[i] = -1;
        closed[i] = 0;
    }
    float Cost(size_t i) const { return stamp[i] == search ? cost[i] : std::numeric_limits<float>::max(); }
    bool Closed(size_t i) const { return stamp[i] == search && closed[i] != 0; }
    int Parent(size_t i) const { return stamp[i] == search ? parent[i] : -1; }
};

// Counts the grids carved (every baking carves), never reset: a kept ground
// cell read under an earlier count is read again.
uint64_t g_bakings = 0;

// The two marks start true, so the first query after start or reset bakes even with no surfaces
// and leaves an empty but consistent grid.
struct NavState {
    PathCells path;
    std::vector<Ref<NavMeshSurface>> surfaces;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    bool dirtyGround = true;
    bool dirtyCarve = true;
    int version = 0;
    Grid grid;
};

NavState& State() {
    static NavState state = [] {
        App::RegisterReset([] { State() = NavState{}; });
        return NavState{};
    }();
    return state;
}

// The cell column or row of a coordinate, clamped to [0, count - 1] before the
// conversion (a far-off coordinate must not overflow the int).
int Clamped(float offset, float cell, int count) {
    const float f = std::floor(offset / cell);
    // Written as a negation so that a NaN, which fails every comparison, also ends up at 0 instead
    // of reaching the conversion.
    if (!(f >= 0.0f)) return 0;
    // For an offset of 7.3, a cell of 0.5 and 10 columns, f is 14, and the answer is the last
    // column, 9.
    if (f >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(f);
}

// Even-odd rule: counts the edges that a ray from the point toward +x crosses. For the square from
// (0, 0) to (4, 4) and the point (1, 2), both upright sides span z = 2 but just the one at x = 4
// lies to the right, so one flip leaves it inside.
bool InPolygon(const std::vector<Vector3>& poly, float x, float z) {
    bool inside = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector3& a = poly[i];
        const Vector3& b = poly[j];
        // Comparing with > on both ends counts a corner shared by two edges once, and skips edges
        // of constant z, which would divide by zero below.
        if ((a.z > z) != (b.z > z)) {
            const float cross = (b.x - a.x) * (z - a.z) / (b.z - a.z) + a.x;
            if (x < cross) inside = !inside;
        }
    }
    return inside;
}

// Height of the polygon's own plane at (x, z) (Newell's normal); the mean
// height for an upright polygon.
struct Plane {
    Vector3 n;
    Vector3 at;
    float mean = 0.0f;
    float HeightAt(float x, float z) const {
        // n.y is twice the polygon's area seen from above, so a value near zero means it is
        // upright and the division would blow up.
        if (std::fabs(n.y) < 1e-6f) return mean;
        return at.y - (n.x * (x - at.x) + n.z * (z - at.z)) / n.y;
    }
};

// The normal is left at its summed length, and its sign depends on the winding; HeightAt divides
// one component by another, so neither matters. For (0,0,0), (0,0,2), (2,2,2), (2,2,0) the sum is
// (-8, 8, 0) and the mean point (1,1,1), which gives a height of 0.5 at x = 0.5.
Plane PlaneOf(const std::vector<Vector3>& poly) {
    Plane p;
    Vector3 sum;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector3& a = poly[i];
        const Vector3& b = poly[(i + 1) % poly.size()];
        p.n.x += (a.y - b.y) * (a.z + b.z);
        p.n.y += (a.z - b.z) * (a.x + b.x);
        p.n.z += (a.x - b.x) * (a.y + b.y);
        sum += a;
    }
    p.at = sum / static_cast<float>(poly.size());
    p.mean = p.at.y;
    return p;
}

// Collects the world polygons, settles one cell size and the bounds for all of them, then marks
// the cells whose centres lie in a polygon. The new grid has no open marks or tiles yet, so a
// Carve must follow before anything reads it; Baked sees to that.
void BakeGround(NavState& s) {
    Grid g;
    std::vector<std::vector<Vector3>> polys;
    float cell = 0.0f;
    for (const Ref<NavMeshSurface>& surface : s.surfaces) {
        if (!surface) continue;
        const Transform* t = surface->transform();
        for (const auto& local : surface->polygons) {
            if (local.size() < 3) continue;
            std::vector<Vector3> world;
            world.reserve(local.size());
            bool inRange = true;
            for (const Vector3& v : local) {
                world.push_back(t->TransformPoint(v));
                const Vector3& w = world.back();
                // A NaN coordinate fails these comparisons too, so its polygon is left out with
                // the far-off ones.
                inRange = inRange && std::fabs(w.x) <= kMaxCoordinate && std::fabs(w.y) <= kMaxCoordinate &&
                          std::fabs(w.z) <= kMaxCoordinate;
            }
            if (!inRange) {
                Log::Error("NavMesh: a polygon of \"" + surface->gameObject()->name() +
                           "\" lies beyond the reach of the mesh; left out");
                continue;
            }
            polys.push_back(std::move(world));
        }
        // The finest surface sets the cell for the whole mesh, even one whose polygons were all
        // left out. The lower limit keeps a zero or negative size from becoming a divisor.
        const float c = std::max(surface->cellSize, 0.01f);
        if (cell == 0.0f || c < cell) cell = c;
    }
    if (polys.empty()) {
        s.grid = g;
        return;
    }
    float minX = std::numeric_limits<float>::max(), minZ = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxZ = maxX;
    for (const auto& p : polys)
        for (const Vector3& v : p) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minZ = std::min(minZ, v.z);
            maxZ = std::max(maxZ, v.z);
        }
    // Counts as the final nx and nz are computed, but in long, so the limit is checked before
    // anything is narrowed to int. An area of 3000 by 3000 with cell 1 needs 3001 * 3001 =
    // 9,006,001 cells, too many; with cell 2 it needs 1501 * 1501 = 2,253,001 and passes.
    auto cellsFor = [&](float c) {
        return static_cast<long>(std::ceil((maxX - minX) / c) + 1) * static_cast<long>(std::ceil((maxZ - minZ) / c) + 1);
    };
    while (cellsFor(cell) > kMaxCells) cell *= 2.0f;
    g.minX = minX;
    g.minZ = minZ;
    g.cell = cell;
    // frexp gives a fraction of exactly 0.5 just for powers of two. A cell of 0.25 is 0.5 * 2^-1,
    // so e is -1 and the inverse is 2^2 = 4.
    if (int e = 0; std::frexp(cell, &e) == 0.5f) g.inverseCell = std::ldexp(1.0f, 1 - e);  // cell is 2^(e-1)
    // The extra column takes points lying on the far edge: an extent of 10 with cell 0.5 has 21
    // columns, and x = maxX falls in column 20, the last.
    g.nx = static_cast<int>(std::ceil((maxX - minX) / cell)) + 1;
    g.nz = static_cast<int>(std::ceil((maxZ - minZ) / cell)) + 1;
    const size_t n = static_cast<size_t>(g.nx) * static_cast<size_t>(g.nz);
    g.height.assign(n, 0.0f);
    g.ground.assign(n, 0);
    for (const auto& p : polys) {
        const Plane plane = PlaneOf(p);
        float px0 = p[0].x, px1 = p[0].x, pz0 = p[0].z, pz1 = p[0].z;
        for (const Vector3& v : p) {
            px0 = std::min(px0, v.x);
            px1 = std::max(px1, v.x);
            pz0 = std::min(pz0, v.z);
            pz1 = std::max(pz1, v.z);
        }
        const int ix0 = Clamped(px0 - minX, cell, g.nx), ix1 = Clamped(px1 - minX, cell, g.nx);
        const int iz0 = Clamped(pz0 - minZ, cell, g.nz), iz1 = Clamped(pz1 - minZ, cell, g.nz);
        for (int iz = iz0; iz <= iz1; ++iz)
            for (int ix = ix0; ix <= ix1; ++ix) {
                const size_t i = static_cast<size_t>(iz) * g.nx + ix;
                // The first polygon to cover a cell keeps it, in the order of surfaces and then of
                // their polygons. Where floors overlap, the cell therefore has the height of the
                // earlier one.
                if (g.ground[i]) continue;
                const float x = minX + (ix + 0.5f) * cell, z = minZ + (iz + 0.5f) * cell;
                if (!InPolygon(p, x, z)) continue;
                g.ground[i] = 1;
                g.height[i] = plane.HeightAt(x, z);
            }
    }
    s.grid = std::move(g);
}

// Starts again from the ground marks, so cells under an obstacle that moved or went away open up
// without a new ground bake. The derived lists are rebuilt even for an empty grid, to match its
// size.
void Carve(NavState& s) {
    Grid& g = s.grid;
    g.open = g.ground;
    if (g.nx > 0) {
        for (const Ref<NavMeshObstacle>& o : s.obstacles) {
            if (!o || !o->carving || !o->isActiveAndEnabled()) continue;
            // The footprint's bounds: a circle around the box's corners or the capsule.
            const Transform* t = o->transform();
            const Vector3 scale = t->lossyScale();
            const Vector3 mid = t->TransformPoint(o->center);
            float reach = 0.0f;
            if (o->shape == NavMeshObstacleShape::Box) {
                // Half the box's diagonal contains it however it is turned: size (2, 1, 2) at
                // scale 1 gives 0.5 * 3 = 1.5. This just limits which cells are tested; Covers
                // decides about each.
                reach = 0.5f * Vector3(o->size.x * scale.x, o->size.y * scale.y, o->size.z * scale.z).Magnitude();
            } else {
                reach = o->radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
            }
            const int ix0 = Clamped(mid.x - reach - g.minX, g.cell, g.nx);
            const int ix1 = Clamped(mid.x + reach - g.minX, g.cell, g.nx);
            const int iz0 = Clamped(mid.z - reach - g.minZ, g.cell, g.nz);
            const int iz1 = Clamped(mid.z + reach - g.minZ, g.cell, g.nz);
            for (int iz = iz0; iz <= iz1; ++iz)
                for (int ix = ix0; ix <= ix1; ++ix) {
                    const size_t i = static_cast<size_t>(iz) * g.nx + ix;
                    if (!g.open[i]) continue;
                    const Vector3 c(g.minX + (ix + 0.5f) * g.cell, g.height[i], g.minZ + (iz + 0.5f) * g.cell);
                    if (o->Covers(c)) g.open[i] = 0;
                }
        }
    }
    g.openCount = static_cast<int>(std::count(g.open.begin(), g.open.end(), 1));
    g.standing.resize(g.open.size());
    for (size_t i = 0; i < g.open.size(); ++i) g.standing[i] = {g.height[i], g.open[i]};
    const int side = 1 << Grid::kTileShift;
    // Rounded up so that a partial tile covers the remainder: 21 columns give 28 >> 3 = 3 tiles,
    // the last one 5 columns wide. This also guarantees that the first cell of each tile exists.
    g.tilesX = (g.nx + side - 1) >> Grid::kTileShift;
    const int tilesZ = (g.nz + side - 1) >> Grid::kTileShift;
    // Tiles begin as not even, which sends GroundHeight to the single cells; the loop fills in
    // those that prove uniform.
    g.tiles.assign(static_cast<size_t>(g.tilesX) * static_cast<size_t>(tilesZ), Grid::Tile{0.0f, 0, 0});
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < g.tilesX; ++tx) {
            const Grid::Standing& first = g.standing[static_cast<size_t>(tz * side) * g.nx + tx * side];
            bool even = true;
            for (int iz = tz * side; even && iz < std::min(g.nz, (tz + 1) * side); ++iz)
                for (int ix = tx * side; even && ix < std::min(g.nx, (tx + 1) * side); ++ix) {
                    const Grid::Standing& c = g.standing[static_cast<size_t>(iz) * g.nx + ix];
                    even = c.open == first.open && std::bit_cast<uint32_t>(c.height) == std::bit_cast<uint32_t>(first.height);
                }
            if (even) g.tiles[static_cast<size_t>(tz) * g.tilesX + tx] = {first.height, first.open, 1};
        }
    ++g_bakings;
}

// Queries get the grid from here, so changes made between two queries cost one rebuild. A ground
// bake forces a carve, because it replaces the grid with one that has no open marks. The version
// rises once per carve, also when both marks were set.
Grid& Baked() {
    NavState& s = State();
    if (s.dirtyGround) {
        BakeGround(s);
        s.dirtyGround = false;
        s.dirtyCarve = true;
    }
    if (s.dirtyCarve) {
        Carve(s);
        s.dirtyCarve = false;
        ++s.version;
    }
    return s.grid;
}

// Gives -1 for a point outside the grid, where Clamped would give the edge cell. With the origin
// at 0, cell 0.5 and 21 columns, the point (3.2, 1.1) is column 6, row 2, index 2 * 21 + 6 = 48.
[[gnu::always_inline]] inline int CellIndex(const Grid& g, float x, float z) {
    if (g.nx == 0) return -1;
    // A cell side that is a power of two has an exact inverse, and the
    // product is then the quotient itself.
    const float dx = x - g.minX, dz = z - g.minZ;
    const bool exact = g.inverseCell != 0.0f;
    const float fx = std::floor(exact ? dx * g.inverseCell : dx / g.cell);
    const float fz = std::floor(exact ? dz * g.inverseCell : dz / g.cell);
    // Tested as floats before the conversion, and negated so that NaN counts as outside.
    if (!(fx >= 0.0f && fz >= 0.0f && fx < g.nx && fz < g.nz)) return -1;
    return static_cast<int>(fz) * g.nx + static_cast<int>(fx);
}

bool OpenAt(const Grid& g, float x, float z) {
    const int i = CellIndex(g, x, z);
    return i >= 0 && g.open[static_cast<size_t>(i)];
}

// The reverse of CellIndex for a valid index: 48 in a grid 21 wide with cell 0.5 and origin 0 is
// column 6, row 2, centre (3.25, 1.25).
Vector3 CellCentre(const Grid& g, int i) {
    const int ix = i % g.nx, iz = i / g.nx;
    return {g.minX + (ix + 0.5f) * g.cell, g.height[static_cast<size_t>(i)], g.minZ + (iz + 0.5f) * g.cell};
}

// The nearest walkable point within maxDistance; -1 without.
bool Nearest(const Grid& g, const Vector3& source, float maxDistance, Vector3& out, float& outDistance) {
    if (g.openCount == 0 || !(maxDistance >= 0.0f)) return false;
    const int here = CellIndex(g, source.x, source.z);
    // Over an open cell the answer is straight up or down, with no look at the neighbours, even if
    // one of them is closer in space. If that drop exceeds maxDistance, the search below still
    // runs.
    if (here >= 0 && g.open[static_cast<size_t>(here)]) {
        const float dy = std::fabs(source.y - g.height[static_cast<size_t>(here)]);
        if (dy <= maxDistance) {
            out = Vector3(source.x, g.height[static_cast<size_t>(here)], source.z);
            outDistance = dy;
            return true;
        }
    }
    // CalculatePath passes the largest float as the limit for its goal; the cap replaces it with a
    // span taken from the grid's own size.
    const float reach = std::min(maxDistance, static_cast<float>(g.nx + g.nz) * g.cell + std::fabs(source.y) + 1.0f);
    const int ix0 = Clamped(source.x - reach - g.minX, g.cell, g.nx);
    const int ix1 = Clamped(source.x + reach - g.minX, g.cell, g.nx);
    const int iz0 = Clamped(source.z - reach - g.minZ, g.cell, g.nz);
    const int iz1 = Clamped(source.z + reach - g.minZ, g.cell, g.nz);
    // Keeps the answer off the cell's edges, where rounding could make CellIndex name the
    // neighbour, which may be closed.
    const float inset = g.cell * 0.001f;
    bool found = false;
    float best = 0.0f;
    for (int iz = iz0; iz <= iz1; ++iz)
        for (int ix = ix0; ix <= ix1; ++ix) {
            const size_t i = static_cast<size_t>(iz) * g.nx + ix;
            if (!g.open[i]) continue;
            const float x0 = g.minX + ix * g.cell, z0 = g.minZ + iz * g.cell;
            const Vector3 p(Mathf::Clamp(source.x, x0 + inset, x0 + g.cell - inset), g.height[i],
                            Mathf::Clamp(source.z, z0 + inset, z0 + g.cell - inset));
            const float d = Vector3::Distance(p, source);
            // The distance includes the height difference. On a tie the first cell found stays,
            // that is the lower row, then the lower column.
            if (d > maxDistance || (found && d >= best)) continue;
            found = true;
            best = d;
            out = p;
        }
    outDistance = best;
    return found;
}

// Walks from a toward b on the ground; the last walkable point before a blocked one.
bool Blocked(const Grid& g, const Vector3& a, const Vector3& b, Vector3& last) {
    if (!OpenAt(g, a.x, a.z)) {
        last = a;
        return true;
    }
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // Samples four points per cell side: a length of 3 with cell 0.5 takes 3 / 0.125 = 24 steps.
    // The minimum of 1 keeps the division below valid when a and b coincide, and the last step has
    // t = 1, so b itself is tested.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (g.cell * 0.25f))));
    last = a;
    for (int k = 1; k <= steps; ++k) {
        const float t = static_cast<float>(k) / steps;
        const float x = a.x + dx * t, z = a.z + dz * t;
        const int i = CellIndex(g, x, z);
        if (i < 0 || !g.open[static_cast<size_t>(i)]) return true;
        last = Vector3(x, g.height[static_cast<size_t>(i)], z);
    }
    return false;
}

}  // namespace

// The mask has just two meanings here: 0 excludes everything, any other value accepts all ground.
// On failure hit holds its defaults.
bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    if (areaMask == 0) return false;
    const Grid& g = Baked();
    Vector3 p;
    float d = 0.0f;
    if (!Nearest(g, source, maxDistance, p, d)) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavMesh::IsWalkable(const Vector3& p) { return OpenAt(Baked(), p.x, p.z); }

// height is written only on success, so a caller may keep its old value when this gives false.
bool NavMesh::GroundHeight(const Vector3& p, float& height) {
    const Grid& g = Baked();
    const int i = CellIndex(g, p.x, p.z);
    if (i < 0) return false;
    const Grid::Standing& cell = g.standing[static_cast<size_t>(i)];
    if (!cell.open) return false;
    height = cell.height;
    return true;
}

// For a walker that asks again and again: the caller keeps last, and while the point stays in the
// same cell of the same grid no list is read.
bool NavMesh::GroundHeight(const Vector3& p, float& height, NavMeshGroundCell& last) {
    const Grid& g = Baked();
    const int i = CellIndex(g, p.x, p.z);
    if (i < 0) return false;
    // The index alone is not enough, as a new carve can close the cell or change its height under
    // the same index. Baked has carved at least once by now, so a baking of 0 never matches.
    if (i != last.index || last.baking != g_bakings) {
        last.index = i;
        last.baking = g_bakings;
        const int ix = i % g.nx, iz = i / g.nx;
        const Grid::Tile& tile =
            g.tiles[static_cast<size_t>(iz >> Grid::kTileShift) * g.tilesX + (ix >> Grid::kTileShift)];
        if (tile.even != 0) {
            last.open = tile.open != 0;
            last.height = tile.height;
        } else {
            const Grid::Standing& cell = g.standing[static_cast<size_t>(i)];
            last.open = cell.open != 0;
            last.height = cell.height;
        }
    }
    if (!last.open) return false;
    height = last.height;
    return true;
}

// True means blocked, and hit.position is then the last walkable point. When the way is free it is
// the target put on the ground height. With no open ground the ray counts as blocked where it
// starts.
bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    const Grid& g = Baked();
    if (areaMask == 0 || g.openCount == 0) {
        hit.position = from;
        hit.hit = true;
        return true;
    }
    Vector3 last;
    const bool blocked = Blocked(g, from, to, last);
    hit.position = last;
    hit.distance = Vector3::Distance(from, last);
    hit.hit = blocked;
    return blocked;
}

// Gives false when the mask is 0 or no start or goal is found on the mesh. A goal that cannot be
// reached still gives true, with a partial path to the closest cell the search got to.
bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    if (areaMask == 0) return false;
    const Grid& g = Baked();
    Vector3 start, goal;
    float d = 0.0f;
    // The start must be near the mesh, within 1 unit or two cells, whichever is more, while the
    // goal may be pulled in from much further away.
    if (!Nearest(g, source, std::max(1.0f, g.cell * 2.0f), start, d)) return false;
    if (!Nearest(g, target, std::numeric_limits<float>::max(), goal, d)) return false;
    Vector3 last;
    if (!Blocked(g, start, goal, last)) {
        path.corners = {start, goal};
        path.status = NavMeshPathStatus::PathComplete;
        return true;
    }
    // A* over the cells, eight neighbours, no cutting of blocked corners.
    const int from = CellIndex(g, start.x, start.z), to = CellIndex(g, goal.x, goal.z);
    const size_t n = g.open.size();
    // One shared set of cells serves all searches, so a search has to finish before the next
    // begins.
    PathCells& cells = State().path;
    cells.Begin(n);
    const int tx = to % g.nx, tz = to / g.nx;
    // The cost of the shortest eight-way route if nothing were in the way, so it does not
    // overestimate what remains. For 5 columns and 2 rows with cell 0.5 it is (5 + 0.414 * 2) *
    // 0.5, about 2.91.
    auto heuristic = [&](int i) {
        const float dx = std::fabs(static_cast<float>(i % g.nx - tx)), dz = std::fabs(static_cast<float>(i / g.nx - tz));
        return (std::max(dx, dz) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dz)) * g.cell;
    };
    using Entry = std::pair<float, int>;
    // The open list: the cheapest entry first, as a priority queue orders them.
    std::vector<Entry>& open = cells.heap;
    // Turns the standard max-heap into one with the smallest entry in front. Equal costs are
    // ordered by cell index, which makes the chosen path repeatable.
    const auto later = std::greater<Entry>();
    auto push = [&](Entry e) {
        open.push_back(e);
        std::push_heap(open.begin(), open.end(), later);
    };
    cells.Touch(static_cast<size_t>(from));
    cells.cost[static_cast<size_t>(from)] = 0.0f;
    push({heuristic(from), from});
    int nearest = from;
    float nearestH = heuristic(from);
    bool reached = false;
    while (!open.empty()) {
        const int i = open.front().second;
        std::pop_heap(open.begin(), open.end(), later);
        open.pop_back();
        // A cell is pushed again whenever its cost drops and the older entry stays in the heap; by
        // the time that one surfaces the cell is closed.
        if (cells.Closed(static_cast<size_t>(i))) continue;
        cells.Touch(static_cast<size_t>(i));
        cells.closed[static_cast<size_t>(i)] = 1;
        const float h = heuristic(i);
        // Remembers the closed cell closest to the goal, the end of the path if the goal is never
        // reached.
        if (h < nearestH || (h == nearestH && i < nearest)) {
            nearestH = h;
            nearest = i;
        }
        // Ends when the goal is taken from the heap, not when it is first pushed, since a cheaper
        // way to it could still turn up in between.
        if (i == to) {
            reached = true;
            break;
        }
        const int ix = i % g.nx, iz = i / g.nx;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dz == 0) continue;
                const int jx = ix + dx, jz = iz + dz;
                if (jx < 0 || jz < 0 || jx >= g.nx || jz >= g.nz) continue;
                const int j = jz * g.nx + jx;
                if (!g.open[static_cast<size_t>(j)] || cells.Closed(static_cast<size_t>(j))) continue;
                // Going from (3, 3) to (4, 4) needs both (4, 3) and (3, 4) open.
                if (dx != 0 && dz != 0 &&
                    (!g.open[static_cast<size_t>(iz * g.nx + jx)] || !g.open[static_cast<size_t>(jz * g.nx + ix)]))
                    continue;
                const float step = (dx != 0 && dz != 0 ? std::sqrt(2.0f) : 1.0f) * g.cell;
                const float c = cells.cost[static_cast<size_t>(i)] + step;
                if (c < cells.Cost(static_cast<size_t>(j))) {
                    cells.Touch(static_cast<size_t>(j));
                    cells.cost[static_cast<size_t>(j)] = c;
                    cells.parent[static_cast<size_t>(j)] = i;
                    push({c + heuristic(j), j});
                }
            }
    }
    const int end = reached ? to : nearest;
    std::vector<Vector3> points;
    // Follows the parents back from the end. The start cell is left out because the exact start
    // point is the first corner already.
    for (int i = end; i >= 0 && i != from; i = cells.Parent(static_cast<size_t>(i))) points.push_back(CellCentre(g, i));
    std::reverse(points.begin(), points.end());
    if (reached) {
        // The exact goal takes the place of its cell's centre. There are no points when the goal
        // shares the start's cell, so it is added then.
        if (!points.empty()) points.back() = goal;
        else points.push_back(goal);
    }
    // Keep only the corners that must be turned.
    path.corners.push_back(start);
    Vector3 at = start;
    size_t k = 0;
    // From the current corner, reaches for the furthest point before the first blocked straight
    // walk. If the walk is clear up to point 3 of 0 to 5, point 3 becomes a corner and the next
    // round tries point 5 from there. Point k is accepted without a test, so each round advances.
    while (k < points.size()) {
        size_t far = k;
        for (size_t j = k + 1; j < points.size(); ++j) {
            if (Blocked(g, at, points[j], last)) break;
            far = j;
        }
        at = points[far];
        path.corners.push_back(at);
        k = far + 1;
    }
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

// Baking first counts the changes still pending, so a caller comparing two answers learns of them.
int NavMesh::Version() {
    Baked();
    return State().version;
}

// A mesh whose cells are all carved away counts as having no data.
bool NavMesh::HasData() { return Baked().openCount > 0; }
// 0 without a mesh, and possibly larger than any surface's cellSize, since BakeGround may have
// doubled it.
float NavMesh::CellSize() { return Baked().cell; }

// Marks just the carving, so the ground cells are kept and the polygons are not read again.
void NavMesh::SetDirty() { State().dirtyCarve = true; }

void NavMesh::AddSurface(NavMeshSurface* surface) {
    NavState& s = State();
    s.surfaces.emplace_back(surface);
    s.dirtyGround = true;
}

// Sweeps out references to surfaces that are gone along with the given one.
void NavMesh::RemoveSurface(NavMeshSurface* surface) {
    NavState& s = State();
    s.surfaces.erase(std::remove_if(s.surfaces.begin(), s.surfaces.end(),
                                    [surface](const Ref<NavMeshSurface>& r) { return !r || r.get() == surface; }),
                     s.surfaces.end());
    s.dirtyGround = true;
}

void NavMesh::RegisterComponents() {
    ComponentRegistry::Register<NavMeshSurface>();
    ComponentRegistry::Register<NavMeshObstacle>();
    ComponentRegistry::Register<NavMeshAgent>();
}

// ---- surfaces and obstacles ----

namespace {
// Takes the first three numbers and ignores further ones. One bad entry gives the whole fallback,
// never a mix of both.
Vector3 ReadVector(const nlohmann::json& v, const Vector3& fallback) {
    if (!v.is_array() || v.size() < 3) return fallback;
    for (int i = 0; i < 3; ++i)
        if (!v[i].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}
}  // namespace

void NavMeshSurface::Rebuild() { State().dirtyGround = true; }
void NavMeshSurface::OnEnable() { NavMesh::AddSurface(this); }
void NavMeshSurface::OnDisable() { NavMesh::RemoveSurface(this); }

// Without a "polygons" list the present polygons stay; with one they are all replaced. A bad
// polygon is dropped whole, with its index logged, and the others are kept. The ground is not
// marked stale here; OnEnable and Rebuild do that.
void NavMeshSurface::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("cellSize"); it != fields.end() && it->is_number()) cellSize = it->get<float>();
    auto it = fields.find("polygons");
    if (it == fields.end()) return;
    if (!it->is_array()) {
        Log::Error("NavMeshSurface: \"polygons\" is not a list of polygons");
        return;
    }
    polygons.clear();
    for (size_t p = 0; p < it->size(); ++p) {
        const nlohmann::json& poly = (*it)[p];
        std::vector<Vector3> points;
        bool good = poly.is_array() && poly.size() >= 3;
        for (size_t i = 0; good && i < poly.size(); ++i) {
            const nlohmann::json& v = poly[i];
            good = v.is_array() && v.size() >= 3 && v[0].is_number() && v[1].is_number() && v[2].is_number();
            if (good) points.push_back(ReadVector(v, Vector3()));
        }
        if (!good) {
            Log::Error("NavMeshSurface: polygon " + std::to_string(p) + " is not a list of three or more points; left out");
            continue;
        }
        polygons.push_back(std::move(points));
    }
}

// Looks from above: p.y is not read, so an obstacle covers a cell whatever the height between
// them.
bool NavMeshObstacle::Covers(const Vector3& p) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 mid = t->TransformPoint(center);
    if (shape == NavMeshObstacleShape::Capsule) {
        // The larger horizontal scale keeps the footprint a circle under uneven scaling, and Carve
        // uses the same radius for its bounds.
        const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
        const float dx = p.x - mid.x, dz = p.z - mid.z;
        return dx * dx + dz * dz <= r * r;
    }
    // The box's section at its centre's height, seen from above.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * Vector3(p.x - mid.x, 0.0f, p.z - mid.z);
    // The absolute values matter for a mirrored transform, whose negative scale would give a
    // negative half size that covers nothing.
    const Vector3 half(std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f);
    // A box of size (4, 1, 2) turned 90 degrees about the vertical covers an offset of 1.5 along
    // z, which is 1.5 along its own x, within 2. The same offset along x is 1.5 along its own z,
    // beyond 1. The y test matters for tilted boxes, where a level offset gains a local y.
    return std::fabs(local.x) <= half.x && std::fabs(local.z) <= half.z && std::fabs(local.y) <= half.y;
}

// Joins the list even when not carving, so that Update can switch the carving on later. Noting the
// pose here keeps the first Update from taking it for a move and carving again.
void NavMeshObstacle::OnEnable() {
    State().obstacles.emplace_back(this);
    m_pos = transform()->position();
    m_rot = transform()->rotation();
    m_scale = transform()->lossyScale();
    m_lastCarving = carving;
    if (carving) NavMesh::SetDirty();
}

void NavMeshObstacle::OnDisable() {
    auto& list = State().obstacles;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<NavMeshObstacle>& r) { return !r || r.get() == this; }),
               list.end());
    // carving may have been switched off since the last Update while the hole is still in the
    // mesh, so the earlier value counts as well.
    if (carving || m_lastCarving) NavMesh::SetDirty();
}

void NavMeshObstacle::Update() {
    const Transform* t = transform();
    const bool moved = t->position() != m_pos || !(t->rotation() == m_rot) || t->lossyScale() != m_scale;
    if (!moved && carving == m_lastCarving) return;
    // The earlier value matters when carving has just been switched off: the hole has to be
    // closed. An obstacle that carved neither before nor now moves without cost to the mesh.
    if (carving || m_lastCarving) NavMesh::SetDirty();
    m_pos = t->position();
    m_rot = t->rotation();
    m_scale = t->lossyScale();
    m_lastCarving = carving;
}

// A missing field or one of the wrong type keeps its present value; for center and size that value
// is passed as the fallback. Any shape string other than "Capsule" means a box.
void NavMeshObstacle::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("shape"); it != fields.end() && it->is_string())
        shape = it->get<std::string>() == "Capsule" ? NavMeshObstacleShape::Capsule : NavMeshObstacleShape::Box;
    if (auto it = fields.find("carving"); it != fields.end() && it->is_boolean()) carving = it->get<bool>();
    if (auto it = fields.find("center"); it != fields.end()) center = ReadVector(*it, center);
    if (auto it = fields.find("size"); it != fields.end()) size = ReadVector(*it, size);
    if (auto it = fields.find("radius"); it != fields.end() && it->is_number()) radius = it->get<float>();
    if (auto it = fields.find("height"); it != fields.end() && it->is_number()) height = it->get<float>();
}

}  // namespace engine
