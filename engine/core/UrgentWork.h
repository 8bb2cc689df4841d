#pragma once
// Work a load waits for and spreads over every core (the navigation mesh's
// tiles) holds an UrgentWork while it runs; pools that only get ahead of
// need (clips nobody plays yet) call WaitOutUrgentWork() before each job,
// so the load's own work has the cores. Nothing it holds back changes what
// is made, only when: a clip wanted meanwhile is made by whoever wants it.
namespace engine {

class UrgentWork {
 public:
  UrgentWork();
  ~UrgentWork();
  UrgentWork(const UrgentWork&) = delete;
  UrgentWork& operator=(const UrgentWork&) = delete;
};

// Returns at once when no UrgentWork is held, otherwise when the last ends.
void WaitOutUrgentWork();

}  // namespace engine
