#pragma once
// engine::NavMesh: the walkable ground of the loaded scenes.
//
// Scenes say where one can walk with NavMeshSurface components: each holds
// walkable polygons (convex or not, in world space, read on the ground plane
// with the height of their own plane). The mesh is baked from every surface
// that is switched on into a grid of square cells (the finest cell size the
// surfaces ask for): a cell is walkable when its centre lies in a polygon, at
// that polygon's height there (the first polygon, in surface order, wins).
// Carving obstacles (NavMeshObstacle with `carving`) block the cells whose
// centre their footprint covers. The mesh bakes again on the first query after
// a surface or a carving obstacle changed.
//
// Queries: the nearest walkable point (SamplePosition), whether a point is
// walkable, a straight walk test (Raycast) and paths (CalculatePath: the
// cells' A* path, then cut to the corners that must be turned). Everything
// is deterministic: ties go to the lower cell.
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

class NavMeshSurface;

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

// The ground cell a walker read last, kept by the walker: read again only
// when it steps into another cell or the mesh was baked or carved since.
struct NavMeshGroundCell {
    int index = -1;
    uint64_t baking = 0;  // the mesh's bakings and carvings when read
    float height = 0.0f;
    bool open = false;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The walkable point nearest to `source` (straight-line distance) within
    // `maxDistance`; false, and `hit` cleared, when there is none. Areas are
    // not told apart: any mask but 0 takes every area.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    // Whether the ground point under p (ignoring height) is walkable.
    static bool IsWalkable(const Vector3& p);
    // The height of the walkable ground under p; false when p is not on it.
    static bool GroundHeight(const Vector3& p, float& height);
    // The same, with the cell read last kept in `last`.
    static bool GroundHeight(const Vector3& p, float& height, NavMeshGroundCell& last);
    // Walks the ground straight from `from` toward `to`: true, with the last
    // walkable point in `hit`, when something blocks the way; false when the
    // whole line is walkable (`hit` then holds `to` on the ground).
    static bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask = AllAreas);
    // A path between the walkable points nearest to both ends. Complete when
    // the target's cell is reached, partial when the path ends at the reached
    // cell nearest to it, invalid (no corners) off the mesh. False for an
    // invalid path.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);

    // Bumped by every bake: what callers cached against an older mesh is stale.
    static int Version();
    // Whether any walkable cell exists.
    static bool HasData();
    // The cell size of the current bake (0 without surfaces).
    static float CellSize();
    // Marks the mesh for a new bake (surfaces and obstacles call it).
    static void SetDirty();
    // Enters the navigation component types for object templates.
    static void RegisterComponents();

    // Surfaces register while switched on.
    static void AddSurface(NavMeshSurface* surface);
    static void RemoveSurface(NavMeshSurface* surface);
};

}  // namespace engine
