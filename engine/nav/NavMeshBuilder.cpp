/*
 * Marks the triangles flat enough to walk on, sorts all of them into a grid of tiles, runs Recast
 * on the tiles from several threads and joins the results into one Detour mesh on the calling
 * thread. Pieces cut off from the main floor are then switched off by clearing their polygon
 * flags. The grid is complete before the workers start and is only read while they run, and a
 * worker writes just the slot of the tile it took, so no lock is needed. The cached entry point
 * hashes input and settings into a file name and builds when that file gives no mesh.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstring>
#include <deque>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/UrgentWork.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshImpl.h"

namespace engine {

namespace {

// Bumped whenever the build changes what it makes from the same input.
constexpr uint32_t kBuilderVersion = 1;
// Six is also Detour's own limit; dtCreateNavMeshData refuses a tile with more.
constexpr int kVertsPerPoly = 6;

// What a worker hands back. Null data with overflow 0 is an empty or failed tile, passed over in
// silence. Non-null data comes from Detour's allocator and must end in dtFree or in a mesh that
// owns it.
struct TileOut {
  unsigned char* data = nullptr;
  int size = 0;
  int overflow = 0;  // polygons, when more than a tile can address
};

// Tiles are numbered row by row, z * tilesX + x, starting from the bmin corner.
struct Grid {
  float bmin[3], bmax[3];
  int tilesX = 0, tilesZ = 0;
  float tileWorld = 0;
  int borderCells = 0;
  int maxPolysPerTile = 0;
  std::vector<std::vector<int>> triangles;  // per tile, triangles touching it
  std::vector<unsigned char> areas;         // Recast area per triangle
};

// Smallest r with 2^r >= v: 1 gives 0, 5 gives 3, 8 gives 3.
int CeilLog2(unsigned v) {
  int r = 0;
  while ((1u << r) < v) ++r;
  return r;
}

// Recast areas: 0 blocks, 1 + game area for walkable floor that is flat enough.
std::vector<unsigned char> TriangleAreas(const NavInputGeometry& g, float maxSlope) {
  // The y of a unit normal is the cosine of its tilt, so the slope test is one comparison: 45
  // degrees gives about 0.707.
  const float minUp = std::cos(maxSlope * Mathf::Deg2Rad);
  std::vector<unsigned char> out(g.triangleCount(), RC_NULL_AREA);
  for (size_t t = 0; t < out.size(); ++t) {
    // Negative areas are blockers. They keep RC_NULL_AREA but are still rasterised later, so they
    // take up space and headroom.
    if (g.areas[t] < 0) continue;
    const float* a = &g.vertices[size_t(g.indices[t * 3]) * 3];
    const float* b = &g.vertices[size_t(g.indices[t * 3 + 1]) * 3];
    const float* c = &g.vertices[size_t(g.indices[t * 3 + 2]) * 3];
    // Winding matters: a floor wound the other way has a normal pointing down and counts as a
    // blocker, however flat it is.
    const vec3 n = glm::cross(vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]), vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
    const float len = glm::length(n);
    // A degenerate triangle has length 0; testing that first avoids the division and leaves it a
    // blocker. The 1 added keeps game area 0 apart from Recast's null area, which is also 0.
    if (len > 0 && n.y / len >= minUp) out[t] = (unsigned char)(1 + g.areas[t]);
  }
  return out;
}

// Runs the Recast steps for one tile and returns its Detour data, or an empty TileOut when a step
// fails or no polygon is left. Several threads call it at once, so it only reads its arguments and
// keeps all working data local.
TileOut BuildTile(const NavInputGeometry& g, const NavBuildSettings& s, const Grid& grid, int tx, int tz) {
  const std::vector<int>& tris = grid.triangles[size_t(tz * grid.tilesX + tx)];
  // Nothing to stand on (the sea, walls alone): no span could be walkable,
  // so the tile would come out empty after all the voxel work.
  if (std::none_of(tris.begin(), tris.end(), [&](int t) { return grid.areas[size_t(t)] != RC_NULL_AREA; }))
    return {};
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so rounding to cells refuses a tight passage
  // rather than allowing it. With cells 0.2 high, a height of 1.9 is 9.5 cells and becomes 10; a
  // climb of 0.5 is 2.5 cells and becomes 2.
  cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = int(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = int(s.edgeMaxLength / s.cellSize);
  cfg.maxSimplificationError = s.edgeMaxError;
  // The settings give a region's side in cells, while Recast compares cell counts, hence the
  // square: 8 becomes 64.
  cfg.minRegionArea = int(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = int(s.regionMergeSize * s.regionMergeSize);
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.tileSize = s.tileSize;
  cfg.borderSize = grid.borderCells;
  // The voxel field covers the tile and a border on both sides: a tileSize of 64 with a border of
  // 5 gives 74 cells.
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  // Recast takes either 0, meaning no extra height samples, or at least 0.9 cells, so smaller
  // settings become 0.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
  cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
  // The border pushes the bounds outwards, so neighbouring tiles voxelise the same strip and their
  // edges meet. Height covers the whole grid, as tiles divide only x and z.
  cfg.bmin[0] = grid.bmin[0] + float(tx) * grid.tileWorld - float(cfg.borderSize) * cfg.cs;
  cfg.bmin[1] = grid.bmin[1];
  cfg.bmin[2] = grid.bmin[2] + float(tz) * grid.tileWorld - float(cfg.borderSize) * cfg.cs;
  cfg.bmax[0] = grid.bmin[0] + float(tx + 1) * grid.tileWorld + float(cfg.borderSize) * cfg.cs;
  cfg.bmax[1] = grid.bmax[1];
  cfg.bmax[2] = grid.bmin[2] + float(tz + 1) * grid.tileWorld + float(cfg.borderSize) * cfg.cs;

  // False turns off the context's log and timers.
  rcContext ctx(false);
  // Frees the intermediate results on whichever return is taken. The free functions accept null,
  // so a failed allocation does not upset the cleanup.
  struct Parts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    ~Parts() {
      rcFreeHeightField(solid);
      rcFreeCompactHeightfield(chf);
      rcFreeContourSet(cset);
      rcFreePolyMesh(pmesh);
      rcFreePolyMeshDetail(dmesh);
    }
  } p;
  if (!rcCreateHeightfield(&ctx, *p.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};

  // Only the triangle lists are narrowed to this tile; the vertex array is passed whole, so the
  // indices need no renumbering.
  std::vector<int> idx;
  std::vector<unsigned char> areas;
  idx.reserve(tris.size() * 3);
  areas.reserve(tris.size());
  for (int t : tris) {
    for (int k = 0; k < 3; ++k) idx.push_back(g.indices[size_t(t) * 3 + size_t(k)]);
    areas.push_back(grid.areas[size_t(t)]);
  }
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), int(g.vertices.size() / 3), idx.data(), areas.data(),
                            int(areas.size()), *p.solid, cfg.walkableClimb))
    return {};
  // The order counts. This filter makes low obstacles within walkableClimb walkable again, and the
  // next two rule out ledges and spans without headroom; run last, it could bring back spans they
  // had removed.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *p.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *p.solid);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid, *p.chf)) return {};
  // Takes the agent's radius off the edges of the floor, so later queries can treat the agent as a
  // point. It has to come before the regions, which are made from the floor that is left.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *p.chf)) return {};
  // rcBuildRegions grows its regions from this distance field, so it cannot run without it.
  if (!rcBuildDistanceField(&ctx, *p.chf)) return {};
  if (!rcBuildRegions(&ctx, *p.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
  if (!rcBuildContours(&ctx, *p.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *p.cset)) return {};
  // Not a failure: erosion or the minimum region size can remove all the floor a tile had.
  if (p.cset->nconts == 0) return {};
  if (!rcBuildPolyMesh(&ctx, *p.cset, cfg.maxVertsPerPoly, *p.pmesh)) return {};
  if (p.pmesh->npolys == 0) return {};
  if (!rcBuildPolyMeshDetail(&ctx, *p.pmesh, *p.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *p.dmesh))
    return {};
  // Workers do not log (the log is the main thread's); the caller reports.
  if (p.pmesh->npolys > grid.maxPolysPerTile) return TileOut{nullptr, 0, p.pmesh->npolys};
  // Takes back the 1 added in TriangleAreas and gives the polygon the flag bit of its area, so
  // area 3 gets flag 8. Flags are 16 bits wide, which limits areas to 0..15.
  for (int i = 0; i < p.pmesh->npolys; ++i) {
    const int area = int(p.pmesh->areas[i]) - 1;
    p.pmesh->areas[i] = (unsigned char)area;
    p.pmesh->flags[i] = (unsigned short)(1u << area);
  }

  dtNavMeshCreateParams params{};
  params.verts = p.pmesh->verts;
  params.vertCount = p.pmesh->nverts;
  params.polys = p.pmesh->polys;
  params.polyAreas = p.pmesh->areas;
  params.polyFlags = p.pmesh->flags;
  params.polyCount = p.pmesh->npolys;
  params.nvp = p.pmesh->nvp;
  params.detailMeshes = p.dmesh->meshes;
  params.detailVerts = p.dmesh->verts;
  params.detailVertsCount = p.dmesh->nverts;
  params.detailTris = p.dmesh->tris;
  params.detailTriCount = p.dmesh->ntris;
  // Detour wants the agent in world units here, not in the cell counts given to Recast.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  params.tileX = tx;
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, p.pmesh->bmin);
  rcVcopy(params.bmax, p.pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // Lets box queries skip most of a tile; without the tree Detour goes through all its polygons.
  params.buildBvTree = true;
  TileOut out;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
  return out;
}

// Area seen from above, summed over a triangle fan from vertex 0. Height is left out, so a ramp
// counts by its footprint. The square (0,0), (2,0), (2,2), (0,2) gives two triangles of 2, so 4.
float PolyArea(const dtMeshTile& t, const dtPoly& poly) {
  float area = 0;
  const float* v0 = &t.verts[poly.verts[0] * 3];
  for (int k = 2; k < poly.vertCount; ++k) {
    const float* v1 = &t.verts[poly.verts[k - 1] * 3];
    const float* v2 = &t.verts[poly.verts[k] * 3];
    area += 0.5f * std::abs((v1[0] - v0[0]) * (v2[2] - v0[2]) - (v2[0] - v0[0]) * (v1[2] - v0[2]));
  }
  return area;
}

// Floods the polygon graph and clears the flags of every piece that is not
// the largest (nor at least keepArea), so no query or spawn lands there.
int CutIslands(dtNavMesh& mesh, float keepArea) {
  const int maxTiles = mesh.getMaxTiles();
  // The piece a polygon belongs to, by tile slot and polygon index; -1 until the flood gets there.
  // Unused slots have no header and keep an empty list.
  std::vector<std::vector<int>> component(static_cast<size_t>(maxTiles));
  // Detour's non-const getTile is private, so the tiles are read through a const reference.
  const dtNavMesh& cmesh = mesh;
  for (int i = 0; i < maxTiles; ++i) {
    const dtMeshTile* t = cmesh.getTile(i);
    if (t->header) component[size_t(i)].assign(size_t(t->header->polyCount), -1);
  }
  std::vector<float> areas;
  std::deque<dtPolyRef> open;
  for (int i = 0; i < maxTiles; ++i) {
    const dtMeshTile* t = cmesh.getTile(i);
    if (!t->header) continue;
    for (int p = 0; p < t->header->polyCount; ++p) {
      if (component[size_t(i)][size_t(p)] >= 0 || t->polys[p].getType() != DT_POLYTYPE_GROUND) continue;
      const int id = int(areas.size());
      areas.push_back(0.f);
      // Marked when queued rather than when taken out, so a polygon enters the queue once and its
      // area is counted once.
      component[size_t(i)][size_t(p)] = id;
      open.push_back(mesh.getPolyRefBase(t) | dtPolyRef(p));
      while (!open.empty()) {
        const dtPolyRef ref = open.front();
        open.pop_front();
        const dtMeshTile* tile;
        const dtPoly* poly;
        // The unchecked lookup will do, since the refs in the queue come from the mesh's own tiles
        // and links.
        mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        areas[size_t(id)] += PolyArea(*tile, *poly);
        // Links lead into neighbouring tiles too, which is why the flood has to wait until the
        // tiles have been added.
        for (unsigned l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
          const dtPolyRef nref = tile->links[l].ref;
          if (!nref) continue;
          unsigned salt, it, ip;
          mesh.decodePolyId(nref, salt, it, ip);
          int& c = component[it][ip];
          if (c >= 0) continue;
          c = id;
          open.push_back(nref);
        }
      }
    }
  }
  if (areas.empty()) return 0;
  // On a tie the piece found first wins.
  const int largest = int(std::max_element(areas.begin(), areas.end()) - areas.begin());
  int cut = 0;
  for (int i = 0; i < maxTiles; ++i) {
    const dtMeshTile* t = cmesh.getTile(i);
    if (!t->header) continue;
    for (int p = 0; p < t->header->polyCount; ++p) {
      const int c = component[size_t(i)][size_t(p)];
      // With keepArea 50 and pieces of 900, 60 and 10, only the 10 is cut; with keepArea 0 the 60
      // goes as well.
      if (c < 0 || c == largest || (keepArea > 0 && areas[size_t(c)] >= keepArea)) continue;
      // The polygon and its links stay in the mesh, but a query filter wants at least one matching
      // flag, so none lets it through.
      mesh.setPolyFlags(mesh.getPolyRefBase(t) | dtPolyRef(p), 0);
      ++cut;
    }
  }
  return cut;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavInputGeometry& g, const NavBuildSettings& s,
                                               NavBuildReport* report) {
  assert(g.indices.size() % 3 == 0 && g.areas.size() == g.triangleCount());
  assert(s.cellSize > 0 && s.cellHeight > 0 && s.tileSize >= 16);
  NavBuildReport local;
  NavBuildReport& r = report ? *report : local;
  // Reset before the first return, so a caller's old figures do not outlive a failed build.
  r = NavBuildReport{};
  if (g.triangleCount() == 0) return nullptr;

  Grid grid;
  grid.areas = TriangleAreas(g, s.agentMaxSlope);
  if (std::none_of(grid.areas.begin(), grid.areas.end(), [](unsigned char a) { return a != RC_NULL_AREA; }))
    return nullptr;
  rcCalcBounds(g.vertices.data(), int(g.vertices.size() / 3), grid.bmin, grid.bmax);
  grid.bmax[1] += s.agentHeight;  // room to stand on the highest floor
  grid.tileWorld = float(s.tileSize) * s.cellSize;
  // At least one tile per axis, even for geometry with no extent there. With tiles of 16, a width
  // of 40 is 2.5 tiles and gets 3.
  grid.tilesX = std::max(1, int(std::ceil((grid.bmax[0] - grid.bmin[0]) / grid.tileWorld)));
  grid.tilesZ = std::max(1, int(std::ceil((grid.bmax[2] - grid.bmin[2]) / grid.tileWorld)));
  // The agent's radius in cells, plus 3 to spare: 0.5 at a cell size of 0.2 gives 3 + 3 = 6. With
  // less than the radius, erosion would miss walls just outside the tile.
  grid.borderCells = int(std::ceil(s.agentRadius / s.cellSize)) + 3;
  // Tile and polygon indices share 22 bits of a 32-bit ref, since Detour insists on 10 for its
  // salt. A grid of 3 x 5 needs 4 tile bits, leaving 18, or 262144 polygons a tile. The cap of 14
  // tile bits leaves at least 8, or 256 polygons.
  const int tileBits = std::min(CeilLog2(unsigned(grid.tilesX * grid.tilesZ)), 14);
  const int polyBits = 22 - tileBits;
  grid.maxPolysPerTile = 1 << polyBits;
  if (grid.tilesX * grid.tilesZ > (1 << tileBits)) {
    Log::Error("nav: ", grid.tilesX, "x", grid.tilesZ, " tiles is more than a mesh can address; raise tileSize");
    return nullptr;
  }

  // Each triangle goes to every tile its footprint (plus the border) touches.
  grid.triangles.resize(size_t(grid.tilesX * grid.tilesZ));
  const float border = float(grid.borderCells) * s.cellSize;
  for (size_t t = 0; t < g.triangleCount(); ++t) {
    // Starts inside out, so the first vertex sets both ends.
    float lo[2] = {Mathf::Infinity, Mathf::Infinity}, hi[2] = {-Mathf::Infinity, -Mathf::Infinity};
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[size_t(g.indices[t * 3 + size_t(k)]) * 3];
      lo[0] = std::min(lo[0], v[0]);
      hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]);
      hi[1] = std::max(hi[1], v[2]);
    }
    // Widened by the border, a triangle near an edge goes to both sides. With tiles of 16 and a
    // border of 1, one from 15.5 to 15.8 lands in tiles 0 and 1. The clamps drop the part that
    // falls outside the grid.
    const int x0 = std::max(0, int(std::floor((lo[0] - border - grid.bmin[0]) / grid.tileWorld)));
    const int x1 = std::min(grid.tilesX - 1, int(std::floor((hi[0] + border - grid.bmin[0]) / grid.tileWorld)));
    const int z0 = std::max(0, int(std::floor((lo[1] - border - grid.bmin[2]) / grid.tileWorld)));
    const int z1 = std::min(grid.tilesZ - 1, int(std::floor((hi[1] + border - grid.bmin[2]) / grid.tileWorld)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) grid.triangles[size_t(z * grid.tilesX + x)].push_back(int(t));
  }

  // Tiles are independent; workers take the next one until none are left.
  const int tileTotal = grid.tilesX * grid.tilesZ;
  // Sized up front: the workers write into it at once, so it must not grow while they run.
  std::vector<TileOut> tiles(static_cast<size_t>(tileTotal));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < tileTotal; i = next++) tiles[size_t(i)] = BuildTile(g, s, grid, i % grid.tilesX, i / grid.tilesX);
  };
  int threads = s.threads > 0 ? s.threads : int(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::min(threads, tileTotal);
  // The calling thread takes tiles too rather than wait idle for the rest;
  // work that only gets ahead of need waits till the tiles are done.
  const UrgentWork urgent;
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread is the first worker.
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so they must end before anything below
  // returns. From here on one thread has the tiles to itself.
  for (auto& t : pool) t.join();

  dtNavMeshParams params{};
  rcVcopy(params.orig, grid.bmin);
  params.tileWidth = grid.tileWorld;
  params.tileHeight = grid.tileWorld;
  // Detour works out its ref bits from these two, so they must be the powers of two chosen above.
  params.maxTiles = 1 << tileBits;
  params.maxPolys = grid.maxPolysPerTile;
  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    // The mesh owns no tile yet, so their data is freed one by one; freeing null is harmless for
    // both calls.
    dtFreeNavMesh(mesh);
    for (auto& t : tiles) dtFree(t.data);
    return nullptr;
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    TileOut& t = tiles[i];
    if (t.overflow)
      Log::Warning("nav: tile ", i % size_t(grid.tilesX), ",", i / size_t(grid.tilesX), " has ", t.overflow,
                   " polygons, more than ", grid.maxPolysPerTile, "; it is left out (use smaller tiles)");
    if (!t.data) continue;
    ++r.tilesBuilt;
    // With DT_TILE_FREE_DATA the mesh owns the data once it is added; when adding fails, it is
    // still ours to free.
    if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(t.data);
  }
  r.islandPolygonsCut = CutIslands(*mesh, s.keepIslandArea);
  return WrapNavMesh(mesh);
}

// Chains one hash through the builder version, the raw geometry and the settings. Order counts:
// the same triangles listed differently give another key. A new setting that shapes the mesh must
// join the list, or a mesh built with its old value would be loaded.
uint64_t NavMeshBuilder::CacheKey(const NavInputGeometry& g, const NavBuildSettings& s) {
  using navcache::Hash;
  uint64_t h = Hash(&kBuilderVersion, sizeof kBuilderVersion);
  h = Hash(g.vertices.data(), g.vertices.size() * sizeof(float), h);
  h = Hash(g.indices.data(), g.indices.size() * sizeof(int), h);
  h = Hash(g.areas.data(), g.areas.size(), h);
  // All floats, tileSize too, so the array has no padding bytes that could disturb the hash.
  const float f[] = {s.cellSize,       s.cellHeight,       s.agentHeight,          s.agentRadius,
                     s.agentMaxClimb,  s.agentMaxSlope,    s.regionMinSize,        s.regionMergeSize,
                     s.edgeMaxLength,  s.edgeMaxError,     s.detailSampleDistance, s.detailSampleMaxError,
                     s.keepIslandArea, float(s.tileSize)};
  return Hash(f, sizeof f, h);  // threads change how fast, not what
}

std::unique_ptr<NavMesh> NavMeshBuilder::BuildCached(const NavInputGeometry& g, const NavBuildSettings& s,
                                                     const std::string& cacheDirectory, NavBuildReport* report) {
  NavBuildReport local;
  NavBuildReport& r = report ? *report : local;
  r = NavBuildReport{};
  if (cacheDirectory.empty()) return Build(g, s, &r);
  const uint64_t key = CacheKey(g, s);
  char name[32];
  // Sixteen digits, the extension and the terminator take 21 of the 32 bytes.
  std::snprintf(name, sizeof name, "%016llx.nav", static_cast<unsigned long long>(key));
  const std::string path = cacheDirectory + "/" + name;
  if (auto cached = navcache::Load(path, key)) {
    r.fromCache = true;
    r.cacheFile = path;
    Log::Info("nav: mesh loaded from cache ", path);
    return cached;
  }
  auto mesh = Build(g, s, &r);
  // Set after Build, which resets the report and would wipe it.
  r.cacheFile = path;
  // A null result is not written, so a scene without floor goes through Build again next time. A
  // failed write costs only the cache; the mesh is returned all the same.
  if (mesh) {
    if (navcache::Save(path, key, *mesh))
      Log::Info("nav: mesh built (", r.tilesBuilt, " tiles) and cached in ", path);
    else
      Log::Warning("nav: could not write the mesh cache ", path);
  }
  return mesh;
}

}  // namespace engine
