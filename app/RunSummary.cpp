/*
 * Collects frame times and formats them, with load time and peak memory, into one line.
 * LoadStarted must come before the first AddFrame, whose call ends the load timing. Without
 * undrawn frames Line gives zero for the mean and the p99.
 */
#include "app/RunSummary.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace app {

void RunSummary::LoadStarted() { loadStart_ = std::chrono::steady_clock::now(); }

void RunSummary::AddFrame(double simMs, bool drawn) {
  if (frames_++ == 0)
    loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart_).count();
  if (!drawn) simMs_.push_back(simMs);
}

std::string RunSummary::Line() const {
  double mean = 0.0, p99 = 0.0;
  if (!simMs_.empty()) {
    mean = std::accumulate(simMs_.begin(), simMs_.end(), 0.0) / double(simMs_.size());
    std::vector<double> sorted = simMs_;
    // The frame 99 % of frames are no slower than.
    size_t at = std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99));
    // Only this one position has to be right, so a full sort is not needed. With 50 samples 49.5
    // truncates to index 49, the slowest frame.
    std::nth_element(sorted.begin(), sorted.begin() + long(at), sorted.end());
    p99 = sorted[at];
  }
  char buf[160];
  std::snprintf(buf, sizeof buf, "summary: frames=%lld load_s=%.3f sim_ms_mean=%.3f sim_ms_p99=%.3f rss_mb=%.1f", frames_,
                loadSeconds_, mean, p99, PeakRssMb());
  return buf;
}

double RunSummary::ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

double RunSummary::PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace app
