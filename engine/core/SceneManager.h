#pragma once
// The registry of scene builders and the scene that is loaded. A load, by
// name or build position, replaces every object at the end of the frame it
// was asked in; an asynchronous load builds the next scene ahead and swaps
// it in once its activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
  std::string name;
  int buildIndex;
  SceneBuilder build;
};

class AsyncLoad {
 public:
  // 0 when asked, 0.9 once built and waiting, 1 when swapped in.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.f;
  bool done_ = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void Register(std::string name, int buildIndex, SceneBuilder build);
  const SceneEntry* Find(std::string_view name) const;
  const SceneEntry* FindAt(int buildIndex) const;
  std::vector<const SceneEntry*> BuildOrder() const;

  // False, with a log line, for a scene that is not registered.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  // Builds and activates at once; for start-up and tests, outside a frame.
  bool LoadNow(std::string_view name);

  Scene& active() { return *active_; }
  bool hasActive() const { return active_ != nullptr; }
  bool loadPending() const { return pending_ != nullptr || !asyncLoads_.empty(); }

  // End of frame: swap in what was asked for.
  void ApplyPending();
  // Called with every scene that becomes active, after its objects woke.
  void OnSceneLoaded(std::function<void(Scene&)> hook) { hooks_.push_back(std::move(hook)); }

 private:
  std::unique_ptr<Scene> Build(const SceneEntry& entry);
  void Activate(std::unique_ptr<Scene> next);

  std::vector<SceneEntry> entries_;
  std::unique_ptr<Scene> active_;
  const SceneEntry* pending_ = nullptr;
  struct Staged {
    std::shared_ptr<AsyncLoad> op;
    const SceneEntry* entry;
    std::unique_ptr<Scene> scene;
  };
  std::vector<Staged> asyncLoads_;
  std::vector<std::function<void(Scene&)>> hooks_;
};

}  // namespace engine
