// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// Two benchmarks read together: the time of `slower` over that of `faster`, and the goal the
// ratio is held to (0: measured only).
struct BenchmarkPair {
  std::string slower, faster;
  double goal = 0;
  bool goal_is_ceiling = false;  // the ratio must stay at or below the goal, not reach it
};

// Every pair of our side with a peer, or of two of our own stages, that the benchmark keeps.
const std::vector<BenchmarkPair>& Pairs();

// The pairs' table from each benchmark's median CPU time (seconds an iteration): the ratio and
// whether it meets its goal. Pairs with a benchmark not run are left out.
void PrintPairs(std::ostream& out, const std::map<std::string, double>& seconds);

// The pairs as JSON lines, for the scripts that compare two builds.
void PrintPairList(std::ostream& out);

// The console's report, then the pairs' table of what ran.
class PairReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;
  // A benchmark stopped with an error, such as a peer's answer that differs from ours.
  bool AnyError() const { return any_error_; }

 private:
  std::map<std::string, std::vector<double>> seconds_;
  bool any_error_ = false;
};

}  // namespace bench
