// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <vector>

#include "exact/exact_problem.h"
#include "exact/exact_run.h"
#include "exact/shop_model.h"

namespace planner {

// Work units (see exact::WorkMeter) that explaining a plan may spend, under a second of work: the
// exact stage, the ranging and the search together, the search getting what the others left. A
// ten-product grid of realistic figures needs some two hundred thousand for its search, and the
// same input always stops at the same point, whatever the machine's speed and whichever integers
// its figures were computed in.
inline constexpr std::int64_t kWholePlanWorkBudget = 250'000'000;

struct WholePlanSearch {
  enum class Outcome {
    kFound,        // plan is the best whole-unit plan, proven
    kUnbounded,    // whole-unit plans earn without bound
    kBudgetSpent,  // the work budget ran out before a proof: plan is the best found by then
    // No plan whose quantities fit 64 bits earns more than plan, but one beyond them might: the
    // search did not look there.
    kBeyondInt64,
  };
  Outcome outcome = Outcome::kBudgetSpent;
  std::vector<std::int64_t> plan;  // [product - 1], unless unbounded
  mpq_class profit;                // of plan
  // The plan is proven the best: true for a found plan only.
  bool proven() const { return outcome == Outcome::kFound; }
  // The nodes visited: LP relaxations solved, and the tie-break's passes that the root relaxation
  // settles, each counted as the one relaxation it would have solved.
  int nodes = 0;
  std::int64_t work = 0;          // work units spent
  bool machine_integers = false;  // decided without GMP (for tests and benchmarks)
  int machine_bits = 0;           // and then in 64 bits or in 128
  // At the best profit: products that could grow without any bound, and products that could
  // grow beyond 2^63 - 1 units. Each keeps the value the profit search found.
  std::vector<int> unbounded_products;
  std::vector<int> beyond_int64_products;
};

// The plan in whole units that earns the most, by branch and bound over the exact programme:
// first the greatest profit, then, among the plans that earn it, the largest quantity of
// product 1, then of product 2, and so on. `start` is a plan known to fit (such as the
// report's); the search begins with it as the best known, and from the exact stage's final
// basis. It ends quietly only at its work budget, and starts no work where that is 0 or less; a
// fault of the engine (std::logic_error) or a lack of memory reaches the caller. A result beyond
// machine integers is computed again in GMP's.
WholePlanSearch BestWholePlan(const exact::ShopModel<mpz_class>& model,
                              const exact::ExactOutcome& stage,
                              const std::vector<std::int64_t>& start,
                              std::int64_t work_budget = kWholePlanWorkBudget,
                              exact::Integers integers = exact::Integers::kMachineFirst);
// The same over the stage's own model: in machine integers straight from it where they hold it,
// so that an ordinary grid's search forms nothing in GMP's integers.
WholePlanSearch BestWholePlan(const exact::ExactOutcome& stage,
                              const std::vector<std::int64_t>& start,
                              std::int64_t work_budget = kWholePlanWorkBudget,
                              exact::Integers integers = exact::Integers::kMachineFirst);

}  // namespace planner
