// SPDX-License-Identifier: MIT
#include "pair_report.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// Turns benchmark timings into a table of speed ratios. The reporter gathers CPU times by
// benchmark name while runs are reported, and at the end reduces each name to a median and passes
// the medians to the table printer, which looks up the fixed list of pairs. The names built here
// must therefore equal the registered ones, or a pair silently drops out of the table.
const std::vector<BenchmarkPair>& Pairs() {
  static const std::vector<BenchmarkPair> pairs = [] {
    std::vector<BenchmarkPair> list;
    for (const std::string form : {"", "Realistic"}) {
      const auto add = [&](const std::string& slower, const std::string& faster, double goal = 0,
                           bool ceiling = false) {
        list.push_back({"BM_" + slower + form, "BM_" + faster + form, goal, ceiling});
      };
      add("GlpkSimplexBounds", "SolveFromNumbers", 5);
      add("ClpDual", "SolveFromNumbers");
      add("ClpPrimal", "SolveFromNumbers");
      add("LpSolveLp", "SolveFromNumbers");
      add("GlpkSimplexThenExact", "CertifiedSolve", 25);
      add("GlpkExactCold", "CertifiedSolve");
      add("CertifiedSolve", "SolveFromNumbers", 2, true);
      add("GlpkIntoptDoubles", "BestWholePlanFromTexts", 1.5);
      add("CbcBranchAndBound", "BestWholePlanFromTexts");
      add("LpSolveMip", "BestWholePlanFromTexts");
      add("GlpkIntoptFromBasis", "BestWholePlanSearchOnly", 3);
    }
    list.push_back({"BM_GlpkIntoptDoublesTied", "BM_BestWholePlanFromTextsTied"});
    return list;
  }();
  return pairs;
}

void PrintPairs(std::ostream& out, const std::map<std::string, double>& seconds) {
  bool header = false;
  for (const BenchmarkPair& pair : Pairs()) {
    const auto slower = seconds.find(pair.slower), faster = seconds.find(pair.faster);
    // A zero time for the faster side would make the ratio a division by zero, so such a pair is
    // left out too.
    if (slower == seconds.end() || faster == seconds.end() || faster->second <= 0) continue;
    if (!header) {
      out << "\nratio (CPU time of the first over the second)\n";
      header = true;
    }
    const double ratio = slower->second / faster->second;
    char line[256];
    if (pair.goal == 0) {
      std::snprintf(line, sizeof line, "%-34s / %-30s %8.2f\n", pair.slower.c_str(),
                    pair.faster.c_str(), ratio);
    } else {
      // With goal 5, times of 60 and 10 give 6.00 and meet it; with a ceiling of 2, times of 25
      // and 10 give 2.50 and do not.
      const bool met = pair.goal_is_ceiling ? ratio <= pair.goal : ratio >= pair.goal;
      std::snprintf(line, sizeof line, "%-34s / %-30s %8.2f  goal %s %.2g: %s\n",
                    pair.slower.c_str(), pair.faster.c_str(), ratio,
                    pair.goal_is_ceiling ? "<=" : ">=", pair.goal, met ? "met" : "NOT met");
    }
    out << line;
  }
}

void PrintPairList(std::ostream& out) {
  for (const BenchmarkPair& pair : Pairs()) {
    out << "{\"slower\": \"" << pair.slower << "\", \"faster\": \"" << pair.faster
        << "\", \"goal\": " << pair.goal
        << ", \"ceiling\": " << (pair.goal_is_ceiling ? "true" : "false") << "}\n";
  }
}

void PairReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Noted before the filter below, which skips failed runs and would lose the error.
    any_error_ = any_error_ || run.error_occurred;
    // With repetitions the library also reports aggregates such as the mean; taken as samples,
    // they would distort the median.
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    // The accumulated time covers all iterations of the run, so it is divided down to seconds for
    // one.
    seconds_[run.benchmark_name()].push_back(run.cpu_accumulated_time /
                                             static_cast<double>(run.iterations));
  }
  ConsoleReporter::ReportRuns(runs);
}

void PairReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::map<std::string, double> medians;
  for (auto& [name, times] : seconds_) {
    std::sort(times.begin(), times.end());
    // For an even count this is the upper of the two middle times: of four, the third. A name
    // enters the map only with a time, so the list is never empty.
    medians[name] = times[times.size() / 2];
  }
  PrintPairs(GetOutputStream(), medians);
}

}  // namespace bench
