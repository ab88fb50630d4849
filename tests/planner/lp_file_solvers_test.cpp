// SPDX-License-Identifier: MIT
// The LP file as other solvers read it: GLPK (glp_read_lp, then its float simplex, or glp_exact on
// the exact form) and CBC through its C interface, on seeded grids of every family; and a few
// grids through the glpsol and cbc programs, as a user runs them.
#include <Cbc_C_Interface.h>
#include <fcntl.h>
#include <glpk.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "certified/solve_run.h"
#include "exact/number_text.h"
#include "planner/lp_format.h"
#include "planner/plan_explanation.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "support/certificate.h"
#include "support/glpk_exact_reference.h"
#include "support/random_grid.h"
#include "support/test_size.h"
#include "support/text_grid.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::RandomGrid;

// What a solver said of a programme.
struct Answer {
  // CBC's C interface, on a programme without integers, says only "proven infeasible" where its
  // presolve finds no bound; every programme here has the plan 0, so that means unbounded.
  enum class Status {
    kOptimal,
    kUnbounded,
    kInfeasibleOrUnbounded,
    kOther
  } status = Status::kOther;
  double objective = std::nan("");
  std::vector<double> columns;
  std::optional<mpq_class> vertex_profit;  // glp_exact's, exactly
};

// The text in a file of its own for the solver to read, removed afterwards.
class LpFile {
 public:
  explicit LpFile(const std::string& text) { std::ofstream(path) << text; }
  ~LpFile() { fs::remove(path); }
  const fs::path path =
      fs::temp_directory_path() /
      ("prodplan-solvers-" + std::to_string(getpid()) + "-" + std::to_string(counter_++) + ".lp");

 private:
  static inline int counter_ = 0;
};

// glp_exact needs the problem to find its vertex's profit exactly.
Answer WithGlpk(const std::string& text, const exact::ExactProblem* exact = nullptr) {
  const LpFile file(text);
  Answer answer;
  glp_prob* lp = glp_create_prob();
  if (glp_read_lp(lp, nullptr, file.path.c_str()) == 0) {
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    parameters.it_lim = 10000;  // two rows need a handful of pivots; more is a loop
    int failed = 0;
    if (exact != nullptr) {
      failed = glp_exact(lp, &parameters);
    } else {
      // As glpsol does by default: scaled, and through the presolver.
      glp_scale_prob(lp, GLP_SF_AUTO);
      parameters.presolve = GLP_ON;
      failed = glp_simplex(lp, &parameters);
    }
    if (failed == GLP_ENODFS) {
      answer.status = Answer::Status::kUnbounded;  // the plan 0 fits: no dual solution
    } else if (failed == 0 && glp_get_status(lp) == GLP_OPT) {
      answer.status = Answer::Status::kOptimal;
      answer.objective = glp_get_obj_val(lp);
      if (exact != nullptr) answer.vertex_profit = testing_support::VertexProfit(*exact, lp);
    } else if (failed == 0 && glp_get_status(lp) == GLP_UNBND) {
      answer.status = Answer::Status::kUnbounded;
    }
  }
  glp_delete_prob(lp);
  return answer;
}

Answer WithCbc(const std::string& text) {
  const LpFile file(text);
  Answer answer;
  Cbc_Model* model = Cbc_newModel();
  Cbc_setLogLevel(model, 0);
  Cbc_readLp(model, file.path.c_str());
  Cbc_setMaximumSeconds(model, 60);
  Cbc_solve(model);
  if (Cbc_isProvenOptimal(model)) {
    answer.status = Answer::Status::kOptimal;
    answer.objective = Cbc_getObjValue(model);
    // The reader numbers the columns as they first appear: x<k> goes back to place k - 1.
    const double* columns = Cbc_getColSolution(model);
    answer.columns.assign(Cbc_getNumCols(model), 0);
    for (int c = 0; c < Cbc_getNumCols(model); ++c) {
      char name[16];
      Cbc_getColName(model, c, name, sizeof name);
      answer.columns.at(std::stoul(name + 1) - 1) = columns[c];
    }
  } else if (Cbc_isContinuousUnbounded(model) || Cbc_secondaryStatus(model) == 7) {
    answer.status = Answer::Status::kUnbounded;
  } else if (Cbc_isProvenInfeasible(model)) {
    answer.status = Answer::Status::kInfeasibleOrUnbounded;
  }
  Cbc_deleteModel(model);
  return answer;
}

double RelativeGap(double value, double expected) {
  return std::fabs(value - expected) / std::max(1.0, std::fabs(expected));
}

// Orders of magnitude between the smallest and the largest number of the natural file (profits,
// per-cent coefficients, bounds), 0s aside.
double CoefficientSpan(const exact::ExactProblem& problem) {
  double smallest = INFINITY, largest = 0;
  const auto take = [&](const mpq_class& value) {
    const double magnitude = std::fabs(exact::NearestDouble(value));
    if (magnitude == 0) return;
    smallest = std::min(smallest, magnitude);
    largest = std::max(largest, magnitude);
  };
  for (int i = 1; i <= problem.products; ++i) {
    take(problem.profit[i - 1]);
    take(problem.Coefficient(i, 1));
    take(problem.Coefficient(i, 2));
    if (sgn(problem.figure[i - 1][i + 1]) > 0) take(problem.figure[i - 1][i + 1]);
  }
  return largest == 0 ? 0 : std::log10(largest / smallest);
}

// True when every number in the text is a whole number below 2^53, which a reader in doubles
// takes exactly. A number starts with a digit that follows no letter, digit, '_' or '.'.
bool ExactInDoubles(const std::string& text) {
  const auto part_of_name = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])) || (i > 0 && part_of_name(text[i - 1])))
      continue;
    std::size_t end = i;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '.' || text[end] == '+' || text[end] == '-'))
      ++end;
    const std::string token = text.substr(i, end - i);
    if (token.find_first_not_of("0123456789") != std::string::npos) return false;
    if (token.size() > 16 || std::stoull(token) >= (1ULL << 53)) return false;
    i = end;
  }
  return true;
}

struct Family {
  const char* name;
  RandomGrid (*grid)(std::mt19937_64&, int);
};

const Family kFamilies[] = {
    {"realistic", testing_support::RealisticGrid},
    {"decimal", testing_support::DecimalGrid},
    {"messy", testing_support::MessyGrid},
    {"long decimals", testing_support::LongDecimalGrid},
    {"exponents", testing_support::ExponentGrid},
    {"equal as doubles", testing_support::EqualAsDoublesGrid},
};

// The worst a solver did on the grids whose numbers span more than six orders of magnitude.
struct WideGrids {
  int seen = 0, failed = 0, missed_unbounded = 0;
  double worst_gap = 0;
  void TakeUnbounded(const Answer& answer) {
    missed_unbounded += answer.status != Answer::Status::kUnbounded &&
                        answer.status != Answer::Status::kInfeasibleOrUnbounded;
  }
  void Take(const Answer& answer, double expected) {
    if (answer.status != Answer::Status::kOptimal) {
      ++failed;
    } else {
      worst_gap = std::max(worst_gap, RelativeGap(answer.objective, expected));
    }
  }
};

TEST(LpFileSolvers, GlpkAndCbcSolveTheFileToTheExactOptimum) {
  glp_term_out(GLP_OFF);
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(20261216);
  const int trials = testing_support::SweepSize(300, 3000);
  int solved = 0, unbounded = 0, exact_compared = 0, whole_compared = 0, failed_runs = 0;
  WideGrids glpk_wide, cbc_wide;
  for (int trial = 0; trial < trials; ++trial) {
    const Family& family = kFamilies[trial % std::size(kFamilies)];
    const int n = 1 + static_cast<int>(random() % 10);
    const RandomGrid random_grid = family.grid(random, n);
    testing_support::TextGrid grid = testing_support::TextsOf(random_grid);
    testing_support::RecordedMessages messages;
    std::optional<certified::SolveRunResult> run;
    try {
      run = certified::SolveRun(grid, messages);
    } catch (const platform::Exception&) {
      ++failed_runs;  // a figure beyond the double range, or a quantity beyond 64 bits
      continue;
    }
    const exact::ExactProblem problem = run->plan.Problem();
    const planner::PlanExplanation e =
        planner::ExplainPlan(problem, run->plan.exact, run->quantities);
    const std::string where = "trial " + std::to_string(trial) + " (" + family.name + ")";
    const std::string natural = planner::CplexLpText(problem);
    const Answer glpk = WithGlpk(natural);
    const Answer cbc = WithCbc(natural);
    const bool narrow = CoefficientSpan(problem) <= 6;
    if (!narrow) {
      ++glpk_wide.seen;
      ++cbc_wide.seen;
    }
    if (e.Unbounded()) {
      ++unbounded;
      if (!narrow) {
        glpk_wide.TakeUnbounded(glpk);
        cbc_wide.TakeUnbounded(cbc);
        continue;
      }
      EXPECT_EQ(glpk.status, Answer::Status::kUnbounded) << where;
      const auto unbounded_for_cbc =
          testing::AnyOf(Answer::Status::kUnbounded, Answer::Status::kInfeasibleOrUnbounded);
      EXPECT_THAT(cbc.status, unbounded_for_cbc) << where;
      EXPECT_THAT(WithCbc(planner::CplexLpText(problem, {.whole_units = true})).status,
                  unbounded_for_cbc)
          << where;
      continue;
    }
    ++solved;
    const double optimum = exact::NearestDouble(*e.lp_optimum);
    if (narrow) {
      ASSERT_EQ(glpk.status, Answer::Status::kOptimal) << where;
      ASSERT_EQ(cbc.status, Answer::Status::kOptimal) << where;
      EXPECT_LE(RelativeGap(glpk.objective, optimum), 1e-9) << where;
      EXPECT_LE(RelativeGap(cbc.objective, optimum), 1e-9) << where;
    } else {
      glpk_wide.Take(glpk, optimum);
      cbc_wide.Take(cbc, optimum);
    }

    const std::string exact_text = planner::CplexLpText(problem, {.form = planner::LpForm::kExact});
    if (ExactInDoubles(exact_text)) {
      ++exact_compared;
      const Answer rational = WithGlpk(exact_text, &problem);
      ASSERT_EQ(rational.status, Answer::Status::kOptimal) << where;
      // GLPK sums its objective in doubles: its basis's vertex, solved exactly, is the measure.
      EXPECT_EQ(rational.vertex_profit, e.lp_optimum->ToMpq()) << where;
    }

    const planner::WholePlanSearch& best = e.best_whole;
    if (best.outcome == planner::WholePlanSearch::Outcome::kFound && best.proven() &&
        best.beyond_int64_products.empty() && narrow) {
      ++whole_compared;
      const Answer whole = WithCbc(planner::CplexLpText(problem, {.whole_units = true}));
      ASSERT_EQ(whole.status, Answer::Status::kOptimal) << where;
      const double best_profit = exact::NearestDouble(best.profit);
      EXPECT_LE(RelativeGap(whole.objective, best_profit), 1e-9) << where;
      std::vector<std::int64_t> plan;
      for (double x : whole.columns) plan.push_back(std::llround(x));
      // CBC's plan fits exactly and earns no more than the proven best: it may be another plan
      // whose profit no double tells from the best's.
      EXPECT_TRUE(testing_support::PlanFitsPlainly(problem, plan)) << where;
      const mpq_class profit = testing_support::PlanProfitPlainly(problem, plan);
      EXPECT_LE(profit, best.profit) << where;
      EXPECT_LE(RelativeGap(exact::NearestDouble(profit), best_profit), 1e-9) << where;
    }
  }
  std::printf(
      "%d grids: %d optimal, %d unbounded, %d failed in the run; glp_exact on the exact form: %d; "
      "CBC on whole units: %d\n"
      "spanning more than six orders: %d; GLPK failed on %d, missed unbounded on %d, worst gap "
      "%.3g; CBC failed on %d, missed unbounded on %d, worst gap %.3g\n",
      trials, solved, unbounded, failed_runs, exact_compared, whole_compared, glpk_wide.seen,
      glpk_wide.failed, glpk_wide.missed_unbounded, glpk_wide.worst_gap, cbc_wide.failed,
      cbc_wide.missed_unbounded, cbc_wide.worst_gap);
  EXPECT_GT(solved, trials / 2);
  EXPECT_GT(unbounded, 0);
  EXPECT_GT(exact_compared, trials / 20);
  EXPECT_GT(whole_compared, trials / 4);
}

// What a program printed on its standard output, run without a shell.
std::string ProgramOutput(std::vector<std::string> argv) {
  const fs::path out =
      fs::temp_directory_path() / ("prodplan-solver-out-" + std::to_string(getpid()));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t pid;
  int status = -1;
  if (posix_spawnp(&pid, pointers.front(), &actions, nullptr, pointers.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream file(out);
  std::ostringstream text;
  text << file.rdbuf();
  fs::remove(out);
  EXPECT_EQ(status, 0) << argv.front() << " did not run";
  return text.str();
}

// The number after the first occurrence of the words and any spaces, NaN without one.
double NumberAfter(const std::string& text, const std::string& words) {
  const std::size_t at = text.find(words);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + words.size(), nullptr);
}

struct ProgramCase {
  const char* name;
  std::vector<testing_support::ProductTexts> grid;
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
  *os << c.name;
}

class LpFilePrograms : public testing::TestWithParam<ProgramCase> {};

// As a user runs them: glpsol --lp FILE -o OUT, and cbc FILE solve.
TEST_P(LpFilePrograms, GlpsolAndCbcReadTheFileAsAUserRunsThem) {
  platform::SetDecimalSeparator('.');
  testing_support::TextGrid grid(GetParam().grid);
  testing_support::RecordedMessages messages;
  const certified::SolveRunResult run = certified::SolveRun(grid, messages);
  const exact::ExactProblem problem = run.plan.Problem();
  const planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "whole units" : "fractional");
    const LpFile file(planner::CplexLpText(problem, {.whole_units = whole}));
    const fs::path solution = file.path.string() + ".out";
    const std::string glpsol_says =
        ProgramOutput({"glpsol", "--lp", file.path.string(), "-o", solution.string()});
    std::ifstream glpsol_file(solution);
    std::ostringstream glpsol_text;
    glpsol_text << glpsol_file.rdbuf();
    fs::remove(solution);
    const std::string glpsol = glpsol_text.str();
    const std::string cbc = ProgramOutput({"cbc", file.path.string(), "solve"});
    if (e.Unbounded()) {
      // The plan 0 fits: a programme without a dual feasible solution is unbounded.
      EXPECT_THAT(glpsol_says, testing::HasSubstr("NO DUAL FEASIBLE SOLUTION"));
      EXPECT_THAT(cbc, testing::ContainsRegex(whole ? "Problem is unbounded"
                                                    : "Linear relaxation unbounded"));
      continue;
    }
    const double expected =
        whole ? exact::NearestDouble(e.best_whole.profit) : exact::NearestDouble(*e.lp_optimum);
    const double tolerance = 1e-9 * std::fabs(expected) + 1e-6;  // both print about 10 digits
    EXPECT_THAT(glpsol, testing::HasSubstr(whole ? "INTEGER OPTIMAL" : "Status:     OPTIMAL"));
    EXPECT_NEAR(NumberAfter(glpsol, "profit = "), expected, tolerance);
    if (whole) {
      EXPECT_THAT(cbc, testing::HasSubstr("Result - Optimal solution found"));
      EXPECT_NEAR(NumberAfter(cbc, "Objective value:"), expected, tolerance);
    } else {
      EXPECT_NEAR(NumberAfter(cbc, "Optimal objective "), expected, tolerance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, LpFilePrograms,
    testing::Values(
        // The figures that made glpsol report a profit of 0 on whole-number rows.
        ProgramCase{"FourProductsOfIntegers",
                    {{"12", "137", "101", "40"},
                     {"15", "241", "163", "50"},
                     {"9", "389", "211", "60"},
                     {"20", "443", "307", "70"}}},
        // One finishing figure that no double tells from 4.
        ProgramCase{"EqualAsDoubles", {{"3", "25", "4.00000000000000000000006", "40"}}},
        ProgramCase{"Unbounded", {{"5", "50", "0", "20"}, {"1", "0", "0", "0"}}}),
    [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

}  // namespace
