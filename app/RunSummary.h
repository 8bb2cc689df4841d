#pragma once
// The one line a headless run ends with: how many frames it ran, how long
// the first scene took from the start of its load to the end of its first
// frame, what a frame cost the processor without drawing, and the peak
// memory. Benchmarks and people comparing builds read it.
#include <chrono>
#include <string>
#include <vector>

namespace app {

class RunSummary {
 public:
  void LoadStarted();
  // One frame's processor time on the main thread, in milliseconds; drawn
  // frames are left out by the caller.
  void AddFrame(double simMs, bool drawn);
  std::string Line() const;

  // Processor time of the calling thread, in milliseconds.
  static double ThreadCpuMs();
  static double PeakRssMb();

 private:
  std::chrono::steady_clock::time_point loadStart_{};
  double loadSeconds_ = 0.0;
  long long frames_ = 0;
  std::vector<double> simMs_;
};

}  // namespace app
