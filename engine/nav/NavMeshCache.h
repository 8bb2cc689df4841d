#pragma once
// Engine-internal: the navigation mesh's cache file. A header with a magic,
// a format version and the input's key, the tiles as Detour wrote them, and
// a checksum over everything, so a torn or edited file reads as absent.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/nav/NavMesh.h"

namespace engine::navcache {

bool Save(const std::string& path, uint64_t key, const NavMesh& mesh);
std::unique_ptr<NavMesh> Load(const std::string& path, uint64_t key);

// FNV-1a, 64 bit: stable across runs and machines, which std::hash is not.
inline uint64_t Hash(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

}  // namespace engine::navcache
