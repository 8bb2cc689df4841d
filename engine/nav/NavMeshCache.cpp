/*
 * Writes a mesh to one binary file and reads it back: a header, then the size and bytes of each
 * tile in use, then a hash of all that. Loading checks length, hash and header before Detour sees
 * any of it, and returns null on a mismatch so that the caller builds afresh. Structs are copied
 * as raw memory, so a file suits only programs with the same layout and byte order.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/nav/NavMeshImpl.h"
#include "engine/platform/ReplaceFile.h"

namespace engine::navcache {

namespace {
constexpr char kMagic[4] = {'C', 'B', 'N', 'V'};
// Raise it when the file's layout changes; Load turns away other versions.
constexpr uint32_t kVersion = 1;

struct Header {
  char magic[4];
  uint32_t version;
  uint64_t key;
  dtNavMeshParams params;
  uint32_t tileCount;
  uint32_t pad = 0;
};

template <typename T>
void Put(std::vector<unsigned char>& out, const T& v) {
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  out.insert(out.end(), p, p + sizeof(T));
}
}  // namespace

bool Save(const std::string& path, uint64_t key, const NavMesh& navMesh) {
  const dtNavMesh& mesh = *navMesh.impl().mesh;
  std::vector<unsigned char> out;
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.version = kVersion;
  h.key = key;
  h.params = *mesh.getParams();
  h.tileCount = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (mesh.getTile(i)->header) ++h.tileCount;
  Put(out, h);
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* t = mesh.getTile(i);
    if (!t->header) continue;
    Put(out, uint32_t(t->dataSize));
    out.insert(out.end(), t->data, t->data + t->dataSize);
  }
  // The hash is computed before Put appends it, so it covers the header and tiles but not itself.
  Put(out, Hash(out.data(), out.size()));

  // Written aside and renamed, so a crash mid-write leaves no half file.
  return ReplaceFile(path, [&](std::ostream& f) {
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  });
}

std::unique_ptr<NavMesh> Load(const std::string& path, uint64_t key) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return nullptr;
  std::vector<unsigned char> in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (in.size() < sizeof(Header) + sizeof(uint64_t)) return nullptr;
  uint64_t stored;
  std::memcpy(&stored, in.data() + in.size() - sizeof(uint64_t), sizeof(uint64_t));
  const size_t body = in.size() - sizeof(uint64_t);
  if (Hash(in.data(), body) != stored) return nullptr;
  Header h;
  std::memcpy(&h, in.data(), sizeof(Header));
  if (std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion || h.key != key) return nullptr;

  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&h.params))) {
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  size_t at = sizeof(Header);
  for (uint32_t i = 0; i < h.tileCount; ++i) {
    uint32_t size = 0;
    if (at + sizeof(size) > body) break;
    std::memcpy(&size, in.data() + at, sizeof(size));
    at += sizeof(size);
    // The check above keeps at within body, so the subtraction cannot wrap.
    if (size == 0 || size > body - at) {
      dtFreeNavMesh(mesh);
      return nullptr;
    }
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    std::memcpy(data, in.data() + at, size);
    at += size;
    // The mesh owns the data only if this succeeds.
    if (dtStatusFailed(mesh->addTile(data, int(size), DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      dtFreeNavMesh(mesh);
      return nullptr;
    }
  }
  // Bytes left over mean the tile count and the content disagree.
  if (at != body) {
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  return WrapNavMesh(mesh);
}

}  // namespace engine::navcache
