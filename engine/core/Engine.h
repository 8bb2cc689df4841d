#pragma once
// The frame loop. Each Frame(dt) runs, in order: Start for components
// enabled since the last frame; fixed steps of 0.02 s game time (FixedUpdate,
// the physics step, contact callbacks) as many as the accumulated time
// holds; Update; scene systems; delayed destroys, timed calls and routines;
// LateUpdate; drawing and the interface pass (OnGUI); deferred destruction;
// a pending scene load.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

// An engine-wide service the front end installs (input, audio, renderer,
// interface). Hooks run in ascending order().
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual int order() const { return 0; }
  virtual void BeginFrame() {}
  virtual void AfterFixedStep() {}  // after each physics step and its callbacks
  virtual void BeforeGUI(Scene&) {}  // after LateUpdate: draw the world
  virtual void AfterGUI(Scene&) {}   // after OnGUI: draw the interface, present
  virtual void EndFrame() {}
  virtual void OnSceneLoaded(Scene&) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return current_; }

  SceneManager& scenes() { return scenes_; }
  Scene& scene() { return scenes_.active(); }

  template <typename T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.push_back(std::move(service));
    lookups_.clear();
    SortServices();
    return ref;
  }
  // Components ask for a service many times a frame (every sound source
  // for the audio's), so each asked-for type's answer is kept until the
  // set of services changes.
  template <typename T>
  T* Service() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (*l.type == *type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& s : services_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    lookups_.push_back({type, found});
    return found;
  }

  // Runs one frame that took realDeltaSeconds of wall time.
  void Frame(float realDeltaSeconds);
  void SetFocus(bool focused);
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  void SortServices();

  static inline Engine* current_ = nullptr;
  // Services outlive scenes: components reach them from OnDestroy.
  std::vector<std::unique_ptr<EngineService>> services_;
  struct Lookup {
    const std::type_info* type;
    void* found;  // already cast to the asked-for type
  };
  mutable std::vector<Lookup> lookups_;
  SceneManager scenes_;
  double fixedAccumulator_ = 0;
  double time_ = 0, fixedTime_ = 0;
  bool quit_ = false;
};

}  // namespace engine
