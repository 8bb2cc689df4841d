// The built mesh is cached on disk and trusted only when it is sound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"

using engine::NavBuildReport;
using engine::NavMeshBuilder;
using engine::vec3;

namespace {

// Load builds or reads the mesh for whatever geometry_ and settings_ hold at that moment, so a
// test changes the cache key by editing those two fields. What happened is read from the report:
// fromCache, tilesBuilt and the path of the cache file.
class NavCache : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs going on side by side out of each other's
    // files.
    dir_ = std::filesystem::temp_directory_path() /
           ("citybound-navcache-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids get reused, so a directory left by an aborted run is cleared; otherwise a first
    // load could find a cache file.
    std::filesystem::remove_all(dir_);
    geometry_.AddQuad(vec3(0, 0, 0), vec3(30, 0, 30), 0);
    geometry_.AddBox(vec3(10, 0, 10), vec3(15, 4, 15), -1);
    settings_.tileSize = 32;
    // Echo is a global switch, turned back on in TearDown. Clearing the log makes the message
    // count below cover this test alone.
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    engine::Log::SetEcho(true);
  }
  std::unique_ptr<engine::NavMesh> Load(NavBuildReport& r) {
    return NavMeshBuilder::BuildCached(geometry_, settings_, dir_.string(), &r);
  }
  std::filesystem::path dir_;
  engine::NavInputGeometry geometry_;
  engine::NavBuildSettings settings_;
};

TEST_F(NavCache, SecondLoadOfTheSameSceneReadsTheCache) {
  NavBuildReport first, second;
  auto a = Load(first);
  ASSERT_TRUE(a);
  EXPECT_FALSE(first.fromCache);
  EXPECT_GT(first.tilesBuilt, 0);
  ASSERT_TRUE(std::filesystem::exists(first.cacheFile));

  auto b = Load(second);
  ASSERT_TRUE(b);
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(second.tilesBuilt, 0);
  EXPECT_EQ(second.cacheFile, first.cacheFile);
  EXPECT_EQ(engine::Log::Count("loaded from cache"), 1u);
  // The cached mesh is the same mesh, island cuts included.
  EXPECT_EQ(b->tileCount(), a->tileCount());
  EXPECT_EQ(b->polygonCount(), a->polygonCount());
  EXPECT_FLOAT_EQ(b->walkableArea(), a->walkableArea());
  engine::NavMeshHit hit;
  // The two samples tell the meshes apart by content: (5, 5) is open floor, while (12, 12) lies
  // inside the box, 2 m from its nearest side and so out of reach of 0.5 m.
  EXPECT_TRUE(b->SamplePosition(vec3(5, 0, 5), 0.5f, engine::NavAreas::kAllAreas, hit));
  EXPECT_FALSE(b->SamplePosition(vec3(12, 0, 12), 0.5f, engine::NavAreas::kAllAreas, hit));
}

// Tiles are built on workers; the mesh, and so its file, is the same byte
// for byte whatever their number, and a mesh read from the cache writes
// back the very file it came from.
TEST_F(NavCache, FilesAreTheSameForAnyThreadCountAndAfterALoad) {
  auto bytes = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  std::vector<std::string> files;
  for (int threads : {1, 3, 8}) {
    settings_.threads = threads;
    // The thread count is not part of the cache key, so with one shared directory the second and
    // third passes would load the first file instead of building.
    const auto dir = dir_ / std::to_string(threads);
    NavBuildReport r;
    ASSERT_TRUE(NavMeshBuilder::BuildCached(geometry_, settings_, dir.string(), &r));
    ASSERT_FALSE(r.fromCache);
    // With more than three tiles there is work to split between the workers.
    EXPECT_GT(r.tilesBuilt, 3);
    files.push_back(bytes(r.cacheFile));
    EXPECT_EQ(files.back(), files.front()) << threads << " threads";
  }
  NavBuildReport cold;
  // Reads what the single-threaded pass wrote although settings_.threads is still 8, which works
  // because the key ignores it.
  const auto dir = dir_ / "1";
  auto warm = NavMeshBuilder::BuildCached(geometry_, settings_, dir.string(), &cold);
  ASSERT_TRUE(warm && cold.fromCache);
  const std::string again = (dir_ / "again.nav").string();
  // Geometry and settings are unchanged, so the key is the one the first file was saved under and
  // the bytes can match in full.
  ASSERT_TRUE(engine::navcache::Save(again, NavMeshBuilder::CacheKey(geometry_, settings_), *warm));
  EXPECT_EQ(bytes(again), files.front());
}

TEST_F(NavCache, ChangedGeometryOrSettingsBuildAgain) {
  NavBuildReport r;
  ASSERT_TRUE(Load(r));
  // Copied because the next Load overwrites the report.
  const std::string firstFile = r.cacheFile;

  geometry_.AddBox(vec3(20, 0, 20), vec3(25, 4, 25), -1);
  ASSERT_TRUE(Load(r));
  EXPECT_FALSE(r.fromCache);
  EXPECT_NE(r.cacheFile, firstFile);

  settings_.agentRadius = 0.6f;
  ASSERT_TRUE(Load(r));
  EXPECT_FALSE(r.fromCache);

  settings_.threads = 1;  // how fast, not what: same key
  ASSERT_TRUE(Load(r));
  EXPECT_TRUE(r.fromCache);
}

TEST_F(NavCache, DamagedCacheIsIgnoredAndRebuilt) {
  NavBuildReport r;
  ASSERT_TRUE(Load(r));
  const std::string file = r.cacheFile;
  // Taken once from the intact file; it holds for each round because every rebuild writes the same
  // bytes again.
  const auto size = std::filesystem::file_size(file);

  struct Damage {
    const char* what;
    std::function<void()> apply;
  } damages[] = {
      {"one byte flipped mid-file", [&] {
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekg(std::streamoff(size / 2));
         const char c = char(f.get());
         // Reading moved the position on by one, and a stream needs a seek between reading and
         // writing anyway. Writing ~c is certain to change the byte, whatever it was.
         f.seekp(std::streamoff(size / 2));
         f.put(char(~c));
       }},
      {"cut in half", [&] { std::filesystem::resize_file(file, size / 2); }},
      {"empty", [&] { std::filesystem::resize_file(file, 0); }},
      {"garbage", [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a navigation mesh"; }},
  };
  // The rounds depend on each other: each one damages the file that the round before rebuilt, so
  // the closing fromCache check also shows that the next starts from a good file.
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    d.apply();
    auto mesh = Load(r);
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(r.fromCache);
    EXPECT_GT(r.tilesBuilt, 0);
    engine::NavMeshHit hit;
    EXPECT_TRUE(mesh->SamplePosition(vec3(5, 0, 5), 0.5f, engine::NavAreas::kAllAreas, hit));
    // The rebuild rewrote a sound file.
    ASSERT_TRUE(Load(r));
    EXPECT_TRUE(r.fromCache);
  }
}

}  // namespace
