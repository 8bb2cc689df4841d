/*
 * Keeps the registered scene builders and swaps the active scene. Load requests are only recorded,
 * and ApplyPending later builds and activates them, while LoadNow does both at once. Building
 * leaves the new scene's components asleep; Activate tears down the old scene, wakes the new one
 * and then calls the hooks.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace engine {

// An empty scene stands in, so active() has something to return before the first load.
SceneManager::SceneManager() : active_(std::make_unique<Scene>("", -1)) {}
SceneManager::~SceneManager() {
  asyncLoads_.clear();
  active_.reset();
}

// Register scenes before requesting loads: push_back may move the entries that pending_ and the
// staged loads point to. Negative positions may repeat.
void SceneManager::Register(std::string name, int buildIndex, SceneBuilder build) {
  assert(!Find(name) && "scene registered twice");
  assert((buildIndex < 0 || !FindAt(buildIndex)) && "build position taken");
  entries_.push_back({std::move(name), buildIndex, std::move(build)});
}

const SceneEntry* SceneManager::Find(std::string_view name) const {
  for (auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const SceneEntry* SceneManager::FindAt(int buildIndex) const {
  for (auto& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

std::vector<const SceneEntry*> SceneManager::BuildOrder() const {
  std::vector<const SceneEntry*> out;
  for (auto& e : entries_) out.push_back(&e);
  // Positions 2, -1, 0 come out as -1, 0, 2, with ties in registration order.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->buildIndex < b->buildIndex; });
  return out;
}

bool SceneManager::LoadScene(std::string_view name) {
  const SceneEntry* e = Find(name);
  if (!e) {
    Log::Error("no scene named \"", name, "\"");
    return false;
  }
  // A later request replaces an earlier one.
  pending_ = e;
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const SceneEntry* e = FindAt(buildIndex);
  if (!e) {
    Log::Error("no scene at build position ", buildIndex);
    return false;
  }
  pending_ = e;
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  const SceneEntry* e = Find(name);
  if (!e) {
    Log::Error("no scene named \"", name, "\"");
    return nullptr;
  }
  auto op = std::make_shared<AsyncLoad>();
  op->name_ = e->name;
  // The null scene marks the load as not built yet. Loads are served in order, so one held back by
  // allowSceneActivation also holds up those behind it.
  asyncLoads_.push_back({op, e, nullptr});
  return op;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  const SceneEntry* e = FindAt(buildIndex);
  if (!e) {
    Log::Error("no scene at build position ", buildIndex);
    return nullptr;
  }
  return LoadSceneAsync(e->name);
}

std::unique_ptr<Scene> SceneManager::Build(const SceneEntry& entry) {
  auto scene = std::make_unique<Scene>(entry.name, entry.buildIndex);
  // While this flag is set ActivatePending returns at once, so no Awake runs on a half-built
  // scene.
  scene->SetBuilding(true);
  entry.build(*scene);
  scene->SetBuilding(false);
  return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> next) {
  // The old scene's objects get OnDisable and OnDestroy before the new
  // scene's objects wake.
  active_.reset();
  active_ = std::move(next);
  Log::Info("scene: ", active_->name());
  active_->ActivatePending();
  for (auto& h : hooks_) h(*active_);
}

bool SceneManager::LoadNow(std::string_view name) {
  const SceneEntry* e = Find(name);
  if (!e) {
    Log::Error("no scene named \"", name, "\"");
    return false;
  }
  Activate(Build(*e));
  return true;
}

void SceneManager::ApplyPending() {
  if (pending_) {
    const SceneEntry* e = pending_;
    // Cleared before activation so that a LoadScene called from an Awake or a hook survives until
    // the next ApplyPending.
    pending_ = nullptr;
    asyncLoads_.clear();  // a direct load overrides any load in progress
    Activate(Build(*e));
    return;
  }
  if (asyncLoads_.empty()) return;
  Staged& s = asyncLoads_.front();
  if (!s.scene) {
    s.scene = Build(*s.entry);
    s.op->progress_ = 0.9f;
  }
  // Checked right after building, so a load that allows activation is built and swapped in by the
  // same call.
  if (s.op->allowSceneActivation) {
    // The op and scene move to locals because erasing the entry invalidates s.
    auto op = s.op;
    auto scene = std::move(s.scene);
    asyncLoads_.erase(asyncLoads_.begin());
    op->progress_ = 1.f;
    op->done_ = true;
    Activate(std::move(scene));
  }
}

}  // namespace engine
